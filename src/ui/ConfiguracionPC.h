#pragma once
// Checks of the workstation before anybody logs in, and small system
// utilities: the operating-system detection, a single running copy of the
// program, the display size, the program's fixed regional formats, the data
// source's regional option, the INI writer and the file-exists test.

#include <QString>

namespace ConfiguracionPC {

// Set by DetectarSistemaOperativo: "19" is any system outside the classic
// Windows table, which is where this program runs.
inline QString CodigoSistemaOperativo = QStringLiteral("19");
inline QString AnchoProcesador;
inline bool SistemaOperativoCompatible = false;

// Records the system code and the processor's address width ("32" or "64") and
// marks the running system as supported. True after a successful detection.
bool DetectarSistemaOperativo();

// What the checks look at; DelSistema() reads the running workstation.
struct EntornoPC {
    QString Resolucion; // "width,height" of the primary screen in pixels; empty when unknown
    QString OdbcIni;    // the machine-wide data-source file of the ODBC driver manager
    static EntornoPC DelSistema();
};

// The checks in order: another running copy (refused), the display size (a
// warning), the program's regional formats, the data source's regional option
// (refused). True when the program may go on.
bool VerificarConfiguracionPC(bool regional, bool instancia, bool fuenteOdbc, bool pantalla,
                              const QString& nombreFuente, const EntornoPC& entorno = EntornoPC::DelSistema());

// The display text is accepted when it is "800,600", empty, or its leading
// number is greater than 800.
bool ResolucionAceptada(const QString& resolucion);

// The lock file that marks this program file as running, and its release at exit.
QString RutaBloqueoInstancia();
void LiberarInstanciaUnica();

// Writes one key of an INI file (created when missing).
void EscribirIni(const QString& seccion, const QString& clave, const QString& valor, const QString& archivo);

// True when the path exists and is not a folder.
bool ExisteArchivo(const QString& ruta);

} // namespace ConfiguracionPC
