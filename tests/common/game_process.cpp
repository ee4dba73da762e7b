#include "tests/common/game_process.h"

#include "framework/ui/custom_event_listener.h"
#include "gameplay/run/global_infos.h"
#include "ownsongs/import/song_importer.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/show_actual_art.h"
#include "progression/gold/coin.h"
#include "progression/gold/gold_manager.h"
#include "progression/skins/items_management.h"
#include "progression/skins/notification_manager.h"
#include "services/ads/ad_manager.h"

namespace test_common {

void ResetGameProcess() {
    Singleton<GoldManager>::ResetStaticState();
    Singleton<NotificationManager>::ResetStaticState();
    Singleton<SongImporter>::ResetStaticState();
    Singleton<Gallery>::ResetStaticState();
    Singleton<ShowActualArt>::ResetStaticState();
    Singleton<CustomEventListener>::ResetStaticState();
    Singleton<AdManager>::ResetStaticState();
    Singleton<CoinBackground>::ResetStaticState();
    GoldManager::ResetStaticState();
    ItemsManagement::ResetStaticState();
    NotificationManager::UseService(nullptr);
    GlobalInfos::Reset();  // what a launch has seen, such as the own-song video
}

}  // namespace test_common
