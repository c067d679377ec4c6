#pragma once
// Qt's own texts (the file, print and message dialogs, the edit menus) in
// Spanish, from the translations Qt installs with the system (Debian's
// qt6-translations-l10n). The program's own texts are Spanish already.

namespace Plataforma {

// Installs them in the application; false when they are not installed.
bool CargarTraduccionesQt();

} // namespace Plataforma
