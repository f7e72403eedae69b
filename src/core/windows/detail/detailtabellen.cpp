#include "core/windows/detail/detailtabellen.h"

#include "core/windows/detail/detailinfo.h"

namespace wexa {

std::vector<TDetailTabel> DetailButtonTabellen(const TDetailInfo&) { return {}; }

}  // namespace wexa
