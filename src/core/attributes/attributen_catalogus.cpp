/*
 * Fills one attribute tree per object kind by handing each tree to the builder of its family, and
 * looks descriptions up in the filled trees by number. Clearing comes first and covers all the
 * trees, so a rebuild starts from nothing and a kind without a builder call here ends up empty.
 */
#include "core/attributes/attributen_catalogus.h"

#include "core/attributes/attributen_elementen.h"
#include "core/attributes/attributen_objecten.h"
#include "core/model/kardonobject.h"

namespace wexa {

void BuildAttributeCatalogue(TAttribuutCatalogus& catalogue) {
  for (TAttribuutBoom& tree : catalogue.Bomen) ClearAttributeTree(tree);
  BuildNodeAttributeTree(catalogue.Boom(aoKnooppunt));
  for (uint8_t kind : {tkLink, tkKabel, tkTrafo, tkSpecialTrafo, tkSmoorSpoel}) {
    TAttribuutObject object{};
    // A kind code that maps to no catalogue object is skipped, so object is used only after the
    // lookup has succeeded.
    if (AttributeObjectOfBranchKind(kind, object)) BuildBranchAttributeTree(catalogue.Boom(object), kind);
  }
  for (uint8_t kind : {ekNetvoeding, ekSyngen, ekASynGen, ekASynMot, ekBelasting, ekCondensator, ekNultrafo,
                       ekAansluiting, ekAccu, ekPV}) {
    TAttribuutObject object{};
    if (AttributeObjectOfElementKind(kind, object)) BuildElementAttributeTree(catalogue.Boom(object), kind);
  }
  BuildTextAttributeTree(catalogue.Boom(aoTekst));
  BuildFrameAttributeTree(catalogue.Boom(aoKader));
  for (uint8_t kind : {skSmeltVeiligheid, skLastSchakelaar, skVermogenSchakelaar, skMeetveld}) {
    TAttribuutObject object{};
    if (AttributeObjectOfSecondaryKind(kind, object)) BuildSwitchgearAttributeTree(catalogue.Boom(object), kind);
  }
  BuildGrowthAttributeTree(catalogue.Boom(aoGroei));
  BuildPatternAttributeTree(catalogue.Boom(aoPatroon));
  BuildMainCableAttributeTree(catalogue.Boom(aoHoofdkabel), 1);
}

const TAttribuutBeschrijving* FindAttributeDescription(const TAttribuutCatalogus& catalogue, TAttribuutObject kind,
                                                       int32_t number) {
  const TAttribuutKnoop* node = FindTreeNodeByCode(catalogue.Boom(kind), number);
  // The pointer refers to the catalogue's own node, so a caller must not hold it across a rebuild,
  // which clears the trees.
  return node != nullptr ? &node->Beschrijving : nullptr;
}

}  // namespace wexa
