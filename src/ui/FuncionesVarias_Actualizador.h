#pragma once
// Keeping the program up to date: the version comparison, the updater program
// beside this one (downloaded over https to a temporary file, its SHA-256
// digest checked, only then put in place of the old one) and its start.

#include <QString>

// Downloads one https address to one file. The file is replaced only after the
// whole content arrived within the time limit and its digest matches.
class URLDownloadToFile {
public:
    QString URL;
    QString Digest;            // expected SHA-256 in hex
    int LimiteMs = 120000;     // the whole download must end within it

    // Downloads URL to carpeta + nombre; the result is in Mensaje and Path.
    void DownloadFile2(const QString& nombre, const QString& carpeta);

    QString Path() const { return m_path; }
    QString Mensaje() const { return m_mensaje; }
    // True when the download was verified and the file is now in place.
    bool Verificado() const { return m_verificado; }

private:
    QString m_path;
    QString m_mensaje;
    bool m_verificado = false;
};

namespace FuncionesVarias {

inline constexpr char ArchivoActualizador[] = "QuorvelUpdater.exe";
inline constexpr char LogActualizador[] = "QuorvelUpdater.log";

// True when version a sorts below b: fields separated by "." compared as
// numbers one by one (3.9 is below 3.16), missing fields counting as 0.
bool VersionInferior(const QString& a, const QString& b);

// The same version field by field; an empty text (no version) matches none.
bool MismaVersion(const QString& a, const QString& b);

// Makes sure the updater beside the program has the required version and
// writes QuorvelUpdater.log: an updater of another version is removed and the
// required one downloaded, kept only when it matches the digest (without a
// digest it is discarded and the user is told why). Always true; never stops
// the program.
bool ActualizarActualizador(const QString& requerida, const QString& direccion,
                            const QString& digest);
// Starts the updater beside the program for this program and ends the
// program; with a digest given, only a file that matches it starts. Comes back
// (after telling the user) when it cannot be started.
void EjecutarActualizador(const QString& archivoPrograma, const QString& urlModulo,
                          const QString& digest);
// The file version (major.minor.build.revision) of a Windows program file,
// empty when it has none.
QString ObtenerVersionArchivo(const QString& ruta);
// True when the file's SHA-256 digest is the expected one (never for an empty one).
bool VerificarActualizador(const QString& ruta, const QString& digest);

// Milliseconds the program waits after starting the updater before it ends.
extern int EsperaActualizadorMs;

}
