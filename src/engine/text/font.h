// The baked fonts, and the order in which a language looks through them for a letter.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/assets/asset.h"
#include "engine/text/typeface.h"

namespace tg {

// The main font is named "main"; a regional one by its language's code.
class Font : public Asset {
 public:
  static constexpr char kMain[] = "main";

  // The main face, then the language's own, then the rest.
  static std::span<const Typeface* const> FacesFor(const std::string& language);

  void Describe(Fields& fields) override;

 private:
  std::unique_ptr<Typeface> face;
};

}  // namespace tg
