#pragma once

namespace lantern::sandbox {

/// The name of SQLite's file system for the saved game: the system's own, except that what a transaction
/// writes to the journal is handed to the system in one write as it commits, and not in two for each page.
/// The files hold the same bytes. Registered the first time it is asked for.
const char* gatheredJournal();

}  // namespace lantern::sandbox
