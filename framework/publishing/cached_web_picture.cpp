#include "framework/publishing/cached_web_picture.h"

#include "engine/core/log.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/safe_join.h"
#include "engine/ui/raw_image.h"
#include "framework/core/data_manager.h"
#include "framework/core/run_services.h"
#include "framework/publishing/publish_manager.h"

namespace framework {

bool CachedWebPicture::Loaded() const { return image_ && image_->loaded; }

void CachedWebPicture::Start() {
  if (address.empty()) {
    engine::Log::Warn("CachedWebPicture on '{}' has no address: set it in the scene data", Name());
    return;
  }
  engine::PlatformServices* platform = RunServices::Platform();
  if (!platform) return;
  const bool whole = address.starts_with("http://") || address.starts_with("https://");
  const std::string url = whole ? address : PublishManager::Domain() + address;
  const std::string name = cacheFile.empty() ? DataManager::GetFileNameFromUrl(address) : cacheFile;
  // The name may come from a downloaded list one day: it is one file inside the cache, or nothing.
  if (engine::SafeJoin(platform->application.TemporaryCacheFolder(), name).empty()) return;
  image_ = DataManager::LoadCachedWebImage(DataManager::DownloadCacheFile(DownloadKind::Picture, name), url,
                                           GetComponent<engine::RawImage>(), nullptr);
}

}  // namespace framework
