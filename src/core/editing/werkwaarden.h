// The working values of a study: which objects are present under the active variant at the
// variation date, every working value _X from its entered value X with loads grown to the
// study year and the active scenario's changes up to the variation date applied; and the
// small services on variants and scenarios around it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wexa {

struct TNetwerk;
struct TKardonObject;
struct TVariant;
struct TScenario;

// ApplyVariantPresence, then ApplyWorkingValues. Throws ERangeError (platform/checked.h) when a
// scenario's tap or count does not fit its field; the items after it are then not applied.
void ApplyNetworkSetting(TNetwerk& network);
// VariantDeleted of every drawn object := its Variant flag, then the active variant's items
// dated up to VariatieDatum, in date order.
void ApplyVariantPresence(TNetwerk& network);
// Every working value from its entered value, loads grown to the study year, then the active
// scenario's items dated up to VariatieDatum in date order. The islands are reset, since they
// follow the working switch states.
void ApplyWorkingValues(TNetwerk& network);

// In place, by Datum (an exchange sort: items of equal date do not keep their order).
void SortVariantItemsByDate(TVariant& variant);
void SortScenarioItemsByDate(TScenario& scenario);

// The n-th (from 1) variant or scenario that is not deleted; nullptr for n <= 0 or too few.
TVariant* GetVariantByIndex(const TNetwerk& network, int32_t n);
TScenario* GetScenarioByIndex(const TNetwerk& network, int32_t n);

// Appends the date of every item that dates holds not yet; for a scenario only dates above 0.
void CollectVariantDates(const TVariant& variant, std::vector<int32_t>& dates);
void CollectScenarioDates(const TScenario& scenario, std::vector<int32_t>& dates);

// 2 for an object of the variants that the first deciding item makes present, -1 for a base
// object that the first deciding item removes; when no item decides, 1 for an object with its
// Variant flag and 0 without.
int32_t GetObjectVariantState(const TKardonObject* object, const TNetwerk& network);

// Sets the value of the item with the same date, object and attribute, or appends a new one.
void AddOrUpdateScenarioItem(TScenario& scenario, int32_t date, TKardonObject* object, int32_t attribute,
                             double value, const std::string& remark);
// Appends, for every item naming oldObject, the same item naming newObject.
void CopyVariantItemsToObject(const TKardonObject* oldObject, TKardonObject* newObject, TVariant& variant);
void CopyScenarioItemsToObject(const TKardonObject* oldObject, TKardonObject* newObject, TScenario& scenario);

}  // namespace wexa
