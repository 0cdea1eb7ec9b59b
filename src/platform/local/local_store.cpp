// A store that charges nothing. It remembers what was bought, to restore the lasting products, and
// keeps each payment pending until the game says that it has granted and stored it.
#include <fmt/core.h>

#include <algorithm>

#include "engine/base/main_thread.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "platform/local/local_dialogs.h"
#include "platform/local/local_support.h"
#include "platform/purchases.h"

namespace tg {
namespace {

// Holds "product id=times bought", the last transaction number and the pending payments.
constexpr const char* kPurchaseRecord = "purchases.txt";
// Numbers the payments across starts, so that no two of them ever share an id.
constexpr const char* kTransactionCount = "transactions";
// "pending.<transaction id>.<product id>=<transaction number>"
constexpr std::string_view kPendingPrefix = "pending.";

// The game asks by `name`, while records use `id`. An id must hold no '.', '=' or line break,
// because pending keys are split at dots and record lines at '='.
struct CatalogueEntry {
  const char* name;
  const char* id;
  const char* titleTerm;
  double price;
  const char* icon;
  bool isConsumable = true;
};

// The table lives as long as the program, so pointers and references to its entries stay valid in
// callbacks that run much later. RestorePurchases reports only the entries marked false at the
// end.
constexpr CatalogueEntry kCatalogue[] = {
    {"Some Chunks", "premium_1", "Store/CurrencyTeir1", 0.99, "pack_premium_1"},
    {"Gold Pile", "premium_2", "Store/CurrencyTeir2", 4.99, "pack_premium_2"},
    {"Bag O' Gold", "premium_3", "Store/CurrencyTeir3", 9.99, "pack_premium_3"},
    {"Cart Full", "premium_4", "Store/CurrencyTeir4", 19.99, "pack_premium_4"},
    {"Big Haul", "premium_5", "Store/CurrencyTeir5", 49.99, "pack_premium_5"},
    {"Motherload", "premium_6", "Store/CurrencyTeir6", 99.99, "pack_premium_6"},
    {"Starter Pack", "starter_pack", "Store/StarterPack", 4.99, "pack_starter", false},
    {"Hunk O' Metal", "scrap_1", "Store/ScrapTier1", 4.99, "pack_scrap_1"},
    {"Trashed Car", "scrap_2", "Store/ScrapTier2", 9.99, "pack_scrap_2"},
    {"Scrap Dumper", "scrap_3", "Store/ScrapTier3", 19.99, "pack_scrap_3"},
    {"Scrapped Rocket", "scrap_bundle", "Store/ScrapBundle", 9.99, "pack_scrap_bundle", false},
};

// Compares the text, not the pointers, since one side is a std::string. Null means that the
// catalogue has no such name.
const CatalogueEntry* FindEntry(const std::string& name) {
  const auto found = std::ranges::find(kCatalogue, name, &CatalogueEntry::name);
  return found == std::end(kCatalogue) ? nullptr : found;
}

const CatalogueEntry* FindEntryById(std::string_view id) {
  const auto found = std::ranges::find(kCatalogue, id, &CatalogueEntry::id);
  return found == std::end(kCatalogue) ? nullptr : found;
}

struct PendingPurchase {
  double number;
  std::string transactionId;
  const CatalogueEntry* entry;
};

// Payment "local-7" for "premium_2" gives "pending.local-7.premium_2". PendingIn takes this form
// apart again, so the two must change together.
std::string PendingKey(const std::string& transactionId, const CatalogueEntry& entry) {
  return fmt::format("{}{}.{}", kPendingPrefix, transactionId, entry.id);
}

bool IsPendingKeyOf(std::string_view key, const std::string& transactionId) {
  // The closing dot matters: without it, finishing "local-1" would also match
  // "pending.local-12.premium_1".
  return key.starts_with(fmt::format("{}{}.", kPendingPrefix, transactionId));
}

// Oldest first.
std::vector<PendingPurchase> PendingIn(const LocalRecord& record) {
  std::vector<PendingPurchase> pending;
  for (const auto& [key, number] : record) {
    if (!key.starts_with(kPendingPrefix)) continue;
    // "pending.local-7.premium_2" loses its prefix and splits into "local-7" and "premium_2". Keys
    // of another shape, or with an id that the catalogue lacks, are passed over but stay in the
    // record.
    const auto pieces = Split(std::string_view(key).substr(kPendingPrefix.size()), '.');
    const CatalogueEntry* entry = pieces.size() == 2 ? FindEntryById(pieces[1]) : nullptr;
    if (entry) pending.push_back({number, std::string(pieces[0]), entry});
  }
  // The map orders its keys as text, which puts "local-10" before "local-2". Sorting by the stored
  // number brings back the order of payment.
  std::ranges::sort(pending, {}, &PendingPurchase::number);
  return pending;
}

std::string TitleOf(const CatalogueEntry& entry) {
  return Localization::GetTranslation(entry.titleTerm);
}

std::string PriceText(const CatalogueEntry& entry) { return fmt::format("${:.2f}", entry.price); }

// A purchase runs from Purchase through the sheet to Charge, which records it as pending, and then
// to the listener. The pending key stays until FinishTransaction removes it, and each new listener
// hears of those that are left. The posted callbacks hold a plain `this`, so the store must
// outlive them.
class LocalStore : public PurchaseService {
 public:
  void SetListener(Listener newListener) override {
    listener = std::move(newListener);
    AnswerLater(LocalModes().store, [this](bool ok) {
      if (!ok) return;
      // This does not wait for Initialize: payments left from an earlier run are reported as soon
      // as the store answers a new listener.
      for (const PendingPurchase& purchase : PendingIn(ReadLocalRecord(kPurchaseRecord)))
        Report(*purchase.entry, purchase.transactionId);
    });
  }

  void Initialize() override {
    AnswerLater(LocalModes().store, [this](bool ok) {
      isInitialized = ok;
      if (!ok) Notify({StoreNoticeKind::InitializationFailed});
    });
  }
  bool IsInitialized() const override { return isInitialized; }

  std::optional<StoreProduct> FindProduct(const std::string& name) const override {
    const CatalogueEntry* entry = FindEntry(name);
    if (!entry) return std::nullopt;
    return StoreProduct{entry->name, entry->id};
  }

  std::optional<LocalizedProduct> GetLocalizedData(const std::string& name) const override {
    const CatalogueEntry* entry = FindEntry(name);
    // Prices need an initialized store, whereas FindProduct answers from the catalogue at any
    // time.
    if (!entry || !isInitialized) return std::nullopt;
    return LocalizedProduct{TitleOf(*entry), PriceText(*entry), entry->price, "USD"};
  }

  void Purchase(const std::string& name) override {
    AnswerLater(LocalModes().store, [this, name](bool ok) {
      const CatalogueEntry* entry = FindEntry(name);
      // isInitialized is looked at when the answer runs, not when Purchase is called. An unknown
      // name, a failing store and an uninitialized one all end in the same failure notice.
      if (ok && entry && isInitialized) return ShowSheet(*entry);
      Fail(name, "The store is not available");
    });
  }

  void FinishTransaction(const std::string& transactionId) override {
    AnswerLater(LocalModes().store, [transactionId](bool ok) {
      if (!ok) return;  // It stays pending, as with a store out of reach.
      LocalRecord record = ReadLocalRecord(kPurchaseRecord);
      const auto finished = [&](const auto& item) {
        return IsPendingKeyOf(item.first, transactionId);
      };
      // An id that is unknown or already finished erases nothing and skips the write, so repeating
      // the call does no harm. The count under the product's id stays, which lets RestorePurchases
      // still find a lasting product.
      if (std::erase_if(record, finished) > 0) WriteLocalRecord(kPurchaseRecord, record);
    });
  }

  void ContinuePromotedPurchases() override {}

  void RestorePurchases() override {
    AnswerLater(LocalModes().store, [this](bool ok) {
      if (!ok) return Notify({StoreNoticeKind::RestoreFailed});
      const LocalRecord bought = ReadLocalRecord(kPurchaseRecord);
      for (const CatalogueEntry& entry : kCatalogue) {
        // Charge creates the key of a product's id, so its presence alone proves a purchase. The
        // restored id, such as "local-restored-starter_pack", is the same at each restore and has
        // no pending key, so finishing it changes nothing in the record.
        if (!entry.isConsumable && bought.contains(entry.id))
          Report(entry, fmt::format("local-restored-{}", entry.id));
      }
      // Posted after the reports above, to mark the end of the restored products.
      Notify({StoreNoticeKind::RestoreCompleted});
    });
  }

 private:
  void ShowSheet(const CatalogueEntry& entry) {
    const LocalDialogContent sheet{
        .title = Localization::GetTranslation("Local/StoreTitle"),
        .icon = entry.icon,
        .message = fmt::format("{}\n{}", TitleOf(entry), PriceText(entry)),
        .buttons = {{"Buy", Localization::GetTranslation("Local/StoreBuy")},
                    {"Cancel", Localization::GetTranslation("Local/Cancel"),
                     LocalDialogButton::Style::Leave}},
        .footnote = Localization::GetTranslation("Local/StoreNote")};
    // Capturing `entry` by reference works because it refers to the static catalogue. Every answer
    // other than "Buy" counts as a cancelled purchase, so the sheet cannot close without a notice.
    ShowLocalDialog(sheet, [this, &entry](const std::string& button) {
      if (button != "Buy") return Fail(entry.name, "Cancelled");
      Charge(entry);
    });
  }

  // The payment and its pending report are one write, so that nothing is charged unreported.
  void Charge(const CatalogueEntry& entry) {
    LocalRecord record = ReadLocalRecord(kPurchaseRecord);
    // A missing key starts at 0, so the first payment is number 1. With transactions=6, buying
    // "Gold Pile" leaves transactions=7, raises premium_2 by one and adds
    // pending.local-7.premium_2=7.
    const double number = ++record[kTransactionCount];
    const std::string transactionId = fmt::format("local-{}", static_cast<int64_t>(number));
    ++record[entry.id];
    record[PendingKey(transactionId, entry)] = number;
    // The changes so far are in a copy. If it cannot be written, the copy is dropped and the
    // purchase fails without a completed report.
    if (!WriteLocalRecord(kPurchaseRecord, record))
      return Fail(entry.name, "The payment could not be recorded");
    Report(entry, transactionId);
  }

  void Report(const CatalogueEntry& entry, const std::string& transactionId) {
    Notify({StoreNoticeKind::PurchaseCompleted, {entry.name, entry.id}, transactionId});
  }

  // A name outside the catalogue still travels in the notice, with an empty id, so the listener
  // can tell which request failed.
  void Fail(const std::string& name, const std::string& reason) {
    Notify({.kind = StoreNoticeKind::PurchaseFailed,
            .product = FindProduct(name).value_or(StoreProduct{name, ""}),
            .failure = reason});
  }

  void Notify(const StoreNotice& notice) {
    // Posting keeps the listener from running inside the store call that caused the notice. The
    // listener is looked up when the task runs, so a notice goes to whichever one is set by then.
    MainThread::Post([this, notice] {
      if (listener) listener(notice);
    });
  }

  Listener listener;
  bool isInitialized = false;
};

}  // namespace

void AddLocalStore(PlatformServices& services) {
  services.purchases = std::make_shared<LocalStore>();
}

}  // namespace tg
