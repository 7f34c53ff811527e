// The framework service handles that the gateway hands the game, filled once.
#pragma once

#include <memory>

#include "framework/contracts/i_kesto_framework_gateway.h"

namespace framework {

// Holds one shared handle per service in a private member and keeps that service alive as long as
// the object lives. The getters override the read-only interface, while the setters exist on this
// class alone, so code that holds only the interface can read handles but not replace them. Each
// handle is empty until its setter has run, and readers must allow for that. Nothing here locks,
// so the setters must have finished before another thread reads.
class KestoFrameworkServices final : public IKestoFrameworkServices {
  public:
    // Returns a reference to the member, not a copy: no reference count changes, and a later
    // SetSession shows through a reference still held. A caller that needs the service beyond this
    // object's life must copy the pointer.
    const std::shared_ptr<ISessionProvider>& Session() const override { return session_; }
    const std::shared_ptr<IRatingProvider>& Rating() const override { return rating_; }
    const std::shared_ptr<INotificationProvider>& Notification() const override {
        return notification_;
    }
    // The cold-start step of the loading screen reads this handle and treats an empty one as
    // having no ads.
    const std::shared_ptr<IAdProvider>& Ad() const override { return ad_; }
    const std::shared_ptr<IPrivacyProvider>& Privacy() const override { return privacy_; }
    const std::shared_ptr<IPlayerCommProvider>& PlayerComm() const override { return playerComm_; }
    const std::shared_ptr<ILiveOpsCalendarProvider>& LiveOpsCalendar() const override {
        return liveOpsCalendar_;
    }
    const std::shared_ptr<IStorageProvider>& Storage() const override { return storage_; }
    const std::shared_ptr<IAssetsProvider>& Assets() const override { return assets_; }
    const std::shared_ptr<IDeepLinkProvider>& DeepLink() const override { return deepLink_; }
    const std::shared_ptr<IKestoAnalyticsProvider>& KestoAnalytics() const override {
        return kestoAnalytics_;
    }

    // Taken by value and moved in, so a caller that moves its pointer costs no count change. A
    // second call releases this object's share of the earlier service, and a null empties the
    // slot.
    void SetSession(std::shared_ptr<ISessionProvider> v) { session_ = std::move(v); }
    void SetRating(std::shared_ptr<IRatingProvider> v) { rating_ = std::move(v); }
    void SetNotification(std::shared_ptr<INotificationProvider> v) { notification_ = std::move(v); }
    void SetAd(std::shared_ptr<IAdProvider> v) { ad_ = std::move(v); }
    void SetPrivacy(std::shared_ptr<IPrivacyProvider> v) { privacy_ = std::move(v); }
    void SetPlayerComm(std::shared_ptr<IPlayerCommProvider> v) { playerComm_ = std::move(v); }
    void SetLiveOpsCalendar(std::shared_ptr<ILiveOpsCalendarProvider> v) {
        liveOpsCalendar_ = std::move(v);
    }
    void SetStorage(std::shared_ptr<IStorageProvider> v) { storage_ = std::move(v); }
    void SetAssets(std::shared_ptr<IAssetsProvider> v) { assets_ = std::move(v); }
    void SetDeepLink(std::shared_ptr<IDeepLinkProvider> v) { deepLink_ = std::move(v); }
    void SetKestoAnalytics(std::shared_ptr<IKestoAnalyticsProvider> v) {
        kestoAnalytics_ = std::move(v);
    }

  private:
    std::shared_ptr<ISessionProvider> session_;
    std::shared_ptr<IRatingProvider> rating_;
    std::shared_ptr<INotificationProvider> notification_;
    std::shared_ptr<IAdProvider> ad_;
    std::shared_ptr<IPrivacyProvider> privacy_;
    std::shared_ptr<IPlayerCommProvider> playerComm_;
    std::shared_ptr<ILiveOpsCalendarProvider> liveOpsCalendar_;
    std::shared_ptr<IStorageProvider> storage_;
    std::shared_ptr<IAssetsProvider> assets_;
    std::shared_ptr<IDeepLinkProvider> deepLink_;
    std::shared_ptr<IKestoAnalyticsProvider> kestoAnalytics_;
};

}  // namespace framework
