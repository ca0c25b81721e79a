#pragma once
// A raw image that shows a picture from the content server, fetched once and then taken from the
// cache folder's "pictures/" (so it shows offline too). Sits beside the RawImage it fills.
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace framework {

struct WebImage;

class CachedWebPicture final : public engine::Component {
 public:
  /// Scene data: the picture's path on the content server ("/promo/icon.png", after the
  /// publishing settings' domain) or a whole http(s) address; default empty (nothing loads).
  std::string address;
  /// Scene data: the cache file's name, one plain file name; default empty: the address's last part.
  std::string cacheFile;

  /// True once the picture is shown.
  bool Loaded() const;

  void Start() override;

 private:
  std::shared_ptr<WebImage> image_;
};

}  // namespace framework
