#pragma once

#include <string>

#include "app/constant/Language.h"

namespace lantern::sandbox::names {

/// The name that a new account goes by until its player chooses one, in the kingdom's language: a place
/// such as "Briarbrook". The account's id picks it, so that neighbouring accounts are called apart.
std::string home(Language language, int id);

}  // namespace lantern::sandbox::names
