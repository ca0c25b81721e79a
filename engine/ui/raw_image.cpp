/*
 * Fills the whole rect with one textured, tinted rectangle.
 */
#include "engine/ui/raw_image.h"

namespace engine {

void RawImage::OnPopulateMesh(UIMesh& mesh) {
  mesh.AddRect(GetRect(), uvRect_, Color32::From(GetColor()));
}

}  // namespace engine
