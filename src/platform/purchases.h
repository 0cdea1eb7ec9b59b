// The store that sells in-app products.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tg {

struct StoreProduct {
  std::string name;  // in the catalogue
  std::string id;    // on the platform
};

struct LocalizedProduct {
  std::string title;
  std::string priceText;
  double price = 0;
  std::string isoCurrencyCode;
};

enum class PurchaseFailureReason { Unknown };

enum class StoreNoticeKind {
  InitializationFailed,
  PurchaseCompleted,
  PurchaseFailed,
  PromotedPurchaseIntercepted,
  RestoreCompleted,
  RestoreFailed,
};

struct StoreNotice {
  StoreNoticeKind kind;
  StoreProduct product = {};
  // Names one payment. A store may report the same payment more than once.
  std::string transactionId = {};
  std::string failure = {};
};

class PurchaseService {
 public:
  // May be called on any thread.
  using Listener = std::function<void(StoreNotice)>;

  virtual ~PurchaseService() = default;

  // Every completed purchase that is not yet finished is reported to each new listener, so that a
  // payment whose grant was lost with the process is reported again at the next start.
  virtual void SetListener(Listener listener) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;

  virtual std::optional<StoreProduct> FindProduct(const std::string& name) const = 0;
  virtual std::optional<LocalizedProduct> GetLocalizedData(const std::string& name) const = 0;

  // Ends in one completed or failed notice.
  virtual void Purchase(const std::string& name) = 0;
  // The game has granted this payment and stored the grant, so the store stops reporting it. Until
  // this reaches the store, the payment stays pending.
  virtual void FinishTransaction(const std::string& transactionId) = 0;
  virtual void ContinuePromotedPurchases() = 0;
  virtual void RestorePurchases() = 0;
};

}  // namespace tg
