// The kind blocks of the branch catalogue: what each branch kind adds between the common head
// and the result groups. Used by the branch catalogue builder only.
#pragma once

namespace wexa {

class TCatalogusBouwer;

void AddConnectionAttributes(TCatalogusBouwer& builder);
void AddCableAttributes(TCatalogusBouwer& builder);
void AddTransformerAttributes(TCatalogusBouwer& builder);
void AddChokeCoilAttributes(TCatalogusBouwer& builder);
void AddSpecialTransformerAttributes(TCatalogusBouwer& builder);
void AddLinkAttributes(TCatalogusBouwer& builder);

}  // namespace wexa
