/*
 * Parses the text as a document, finds its "color" member and converts that with the shared field
 * reader, returning the first failure met.
 */
#include "engine/ui/color_asset.h"

#include "engine/core/data_document.h"
#include "engine/core/fields.h"

namespace engine {

Result<Color> ParseColorAsset(std::string_view text) {
  DataDocument doc;
  if (const Result<void> parsed = doc.Parse(text); parsed.HasError()) return parsed.GetFailure();
  const DataValue color = doc.Root().Find("color");
  if (color.IsMissing()) return Fail("/: expected an object with \"color\"");
  DataReader r;
  // Tells the reader where it stands, so its error text can name the key.
  r.PushKey("color");
  Color parsed;
  if (!detail::ReadColor(color, parsed, r)) return Failure{r.ErrorText()};
  return parsed;
}

}  // namespace engine
