#include "filelist/celltext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/utf8text.h"
#include "platform/paths.h"

namespace velto::filelist {
namespace {

// The largest unit is a little more than a gibibyte, as the list has always shown it.
constexpr std::int64_t kKilo = 1024;
constexpr std::int64_t kMega = 1048576;
constexpr std::int64_t kGiga = 1073742848;

// The quotient in general format with three significant digits.
std::string ThreeDigits(double value, std::string_view separator) {
  char buffer[64];
  // "d.dde+XX" in any locale: the separator's own text is at [1] and is skipped.
  std::snprintf(buffer, sizeof buffer, "%.2e", value);
  const std::string text = buffer;
  const std::size_t e = text.find_first_of("eE");
  const std::string digits{text[0], text[e - 2], text[e - 1]};
  const int exponent = std::atoi(text.c_str() + e + 1);
  auto withFraction = [&](std::string whole, std::string fraction) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? whole : whole + std::string(separator) + fraction;
  };
  if (exponent >= 0 && exponent < 3) {
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    return withFraction(digits.substr(0, wholeDigits), digits.substr(wholeDigits));
  }
  char power[16];
  std::snprintf(power, sizeof power, "E%03d", exponent);
  return withFraction(digits.substr(0, 1), digits.substr(1)) + power;
}

std::string Decimal(std::int64_t n) {
  return std::to_string(n);
}

}  // namespace

std::string SizeText(std::int64_t bytes, std::string_view decimalSeparator) {
  if (bytes < kKilo) return Decimal(bytes) + " b";
  std::int64_t divisor = kGiga;
  const char* unit = "gb";
  if (bytes < kMega) {
    divisor = kKilo;
    unit = "kb";
  } else if (bytes < kGiga) {
    divisor = kMega;
    unit = "mb";
  }
  return ThreeDigits(static_cast<double>(bytes) / static_cast<double>(divisor), decimalSeparator) +
         " " + unit;
}

std::string DateText(platform::DateTime value, const platform::LocaleFormats& formats) {
  const platform::DateTimeParts p = platform::DecodeDateTime(value);
  std::tm tm{};
  tm.tm_year = p.Year - 1900;
  tm.tm_mon = p.Month - 1;
  tm.tm_mday = p.Day;
  tm.tm_hour = p.Hour;
  tm.tm_min = p.Minute;
  tm.tm_sec = p.Second;
  // Weekday and day of the year, for formats that name them; day 0 was a Saturday.
  const auto day = static_cast<long long>(std::floor(value));
  tm.tm_wday = static_cast<int>(((day + 6) % 7 + 7) % 7);
  tm.tm_yday = static_cast<int>(
      day - static_cast<long long>(platform::EncodeDateTime({p.Year, 1, 1, 0, 0, 0, 0})));
  const bool withTime = p.Hour != 0 || p.Minute != 0 || p.Second != 0;
  const std::string format =
      withTime ? formats.ShortDate + " " + formats.LongTime : formats.ShortDate;
  char buffer[256];
  const std::size_t n = std::strftime(buffer, sizeof buffer, format.c_str(), &tm);
  return std::string(buffer, n);
}

std::string CameraText(std::string_view make, std::string_view model) {
  if (make.empty()) return std::string(model);
  if (model.empty()) return std::string(make);
  // Most models begin with their maker's name already, or with its first word: "Canon" and
  // "Canon EOS 5D", "NIKON CORPORATION" and "NIKON D750".
  const std::string_view brand = make.substr(0, make.find(' '));
  const bool named =
      model.size() >= brand.size() &&
      engine::LowerAscii(model.substr(0, brand.size())) == engine::LowerAscii(brand) &&
      (model.size() == brand.size() || model[brand.size()] == ' ' || model[brand.size()] == '-');
  if (named) return std::string(model);
  return std::string(make) + " " + std::string(model);
}

std::string CellText(const engine::FileEntry& e, std::string_view caption,
                     const CellContext& context) {
  const bool coded = e.ErrorCode >= 100 && e.ErrorCode <= 113;
  if (caption == "Name") return std::string(e.BaseName());
  if (caption == "Directory") return platform::DirectoryPart(e.FullPath);
  if (caption == "Size") return SizeText(e.Size, context.Formats.DecimalSeparator);
  if (caption == "Extension") return std::string(e.Ext());
  if (caption == "Date Created") return DateText(e.DateCreated, context.Formats);
  if (caption == "Date Modified") return DateText(e.DateModified, context.Formats);
  if (caption == "Attrib") return context.AttributesMethod ? AttribText(e.Attrib) : "";
  if (caption == "NewAttrib") return context.AttributesMethod ? AttribText(e.NewAttrib) : "";
  if (caption == "Dimensions") {
    if (e.ImgWidth <= 0 || e.ImgHeight <= 0) return {};
    return Decimal(e.ImgWidth) + "x" + Decimal(e.ImgHeight);
  }
  if (caption == "ID3 Album") return e.ID3Album();
  if (caption == "ID3 Artist") return e.ID3Artist();
  if (caption == "ID3 Genre") return e.ID3Genre();
  if (caption == "ID3 Title") return e.ID3Title();
  if (caption == "ID3 Year") return e.ID3Year();
  if (caption == "ID3 Track") return e.ID3Track != 0 ? Decimal(e.ID3Track) : "";
  if (caption == "EXIF Date") return e.ExifDate != 0 ? DateText(e.ExifDate, context.Formats) : "";
  if (caption == "EXIF Camera") return CameraText(e.ExifMake(), e.ExifModel());
  if (caption == "NewName") return context.AttributesMethod ? "" : e.NewName;
  if (caption == "ErrorCode") return coded ? Decimal(e.ErrorCode) : "";
  if (caption == "Error Desc") {
    return coded && context.Errors != nullptr ? context.Errors->Text(e.ErrorCode, e) : "";
  }
  return {};
}

void FillCells(engine::EntryList& list, const CellContext& context) {
  FillCells(list, context, 0, list.Entries.size());
}

void FillCells(engine::EntryList& list, const CellContext& context, std::size_t first,
               std::size_t end) {
  std::size_t cells = list.Columns.empty() ? 0 : list.Columns.size() - 1;
  for (const auto& column : list.Columns) {
    if (column.CellIndex >= 0)
      cells = std::max(cells, static_cast<std::size_t>(column.CellIndex) + 1);
  }
  // A row's texts, made one by one and packed once; a cell no column shows keeps its text.
  std::vector<std::string> texts;
  std::vector<std::string_view> views;
  end = std::min(end, list.Entries.size());
  for (std::size_t row = first; row < end; ++row) {
    engine::FileEntry& e = list.Entries[row];
    texts.resize(std::max(cells, e.Cells.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      texts[i] = i < e.Cells.size() ? e.Cells[i] : std::string_view();
    }
    for (const auto& column : list.Columns) {
      std::string text = CellText(e, column.Caption, context);
      if (column.CellIndex < 0) {
        e.Caption = std::move(text);
      } else {
        texts[static_cast<std::size_t>(column.CellIndex)] = std::move(text);
      }
    }
    views.assign(texts.begin(), texts.end());
    e.Cells.Assign(views);
  }
}

TextColour RowColour(const engine::FileEntry& entry) {
  if (entry.ErrorCode == 0 || entry.ErrorCode == engine::kCodeOk) return TextColour::ListText;
  return engine::IsWarning(entry.ErrorCode) ? TextColour::Orange : TextColour::Red;
}

TextColour CellColour(const engine::FileEntry& entry, std::string_view text, bool isCaption) {
  if (entry.ErrorCode != engine::kCodeOk) return RowColour(entry);
  return !isCaption && text == "OK" ? TextColour::Green : TextColour::WindowText;
}

std::optional<Rgb> ColourRgb(TextColour colour) {
  switch (colour) {
    case TextColour::Green:
      return Rgb{0, 128, 0};
    case TextColour::Orange:
      return Rgb{255, 128, 0};
    case TextColour::Red:
      return Rgb{255, 0, 0};
    case TextColour::ListText:
    case TextColour::WindowText:
      break;
  }
  return std::nullopt;
}

}  // namespace velto::filelist
