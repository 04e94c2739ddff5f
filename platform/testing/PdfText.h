// The text of a PDF file as a reader sees it, read back with pdftotext (poppler-utils), for
// tests that check what a printed report shows.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::testing {

// One text per page, in the physical layout of the page; blanks between words are collapsed
// to one, so tests need not count spaces. Empty when pdftotext fails.
std::vector<std::string> PdfPages(const std::filesystem::path& pdf);

}  // namespace platform::testing
