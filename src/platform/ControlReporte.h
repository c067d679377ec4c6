#pragma once
// The report control: the one report engine of the program. A caller clears
// its slots, sets the report file, the stored-procedure parameters and the
// formulas by index, the destination and the window state, and runs it. The
// report file names a definition of our own (DefinicionReporte); the rows
// come from the definition's procedure through a FuenteDatosReporte.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

namespace Plataforma {

// One result set as text, the way the data path gives it.
struct TablaReporte {
    QStringList columnas;
    QList<QStringList> filas;
};

// What the engine needs of the data path: run a procedure with these text
// arguments and hand back its first result set. A failing call reports
// itself to the user and answers false.
class FuenteDatosReporte {
public:
    virtual ~FuenteDatosReporte() = default;
    virtual bool ConsultarReporte(const QString& procedimiento, const QStringList& argumentos,
                                  TablaReporte* tabla) = 0;
};

// A fixed-size indexed list of texts (formulas, parameters, ...).
template <int N>
class ListaReporte {
public:
    static constexpr int Cantidad = N;
    QString& operator[](int i) { return m_textos.at(std::size_t(i)); }
    const QString& operator[](int i) const { return m_textos.at(std::size_t(i)); }
    void Limpiar() { m_textos.fill(QString()); }
private:
    std::array<QString, N> m_textos;
};

class ControlReporte : public QObject {
    Q_OBJECT
public:
    enum Destino { crptToWindow = 0, crptToPrinter = 1, crptToFile = 2 };
    enum Error {
        SinError = 0,
        ErrorArchivoReporte = 20504,  // no definition for the report file
        ErrorDefinicion = 20525,      // the definition cannot be read
        ErrorDatos = 20533,           // the data procedure failed or lacks a column
        ErrorImpresora = 20545,       // no printer, or the file cannot be written
        ErrorDestino = 20550,
    };

    explicit ControlReporte(QObject* padre = nullptr);

    QString ReportFileName;
    ListaReporte<26> Formulas;        // "name = 'value'"
    ListaReporte<26> StoredProcParam; // argument i of the report's procedure
    ListaReporte<11> SortFields;      // cleared with the others; the rows come ordered by their procedure
    ListaReporte<1> DataFiles;        // "Base.dbo.Procedure", filled by RetrieveDataFiles
    short PrintDay = 0, PrintMonth = 0, PrintYear = 0;  // the date printed in the page footer
    int Destination = crptToWindow;
    int WindowState = 0;              // kept for callers; every preview opens filling the screen (VistaPrevia)
    QString PrintFileName;            // the PDF written for crptToFile
    QString Connect;                  // the session's connection text, set by the main window

    int LastErrorNumber = SinError;
    QString LastErrorString;

    // Fills DataFiles from the report file's definition; an error number, 0 when it worked.
    int RetrieveDataFiles();
    // Action 1 runs the report; a failure is shown to the user. Returns the error number.
    int SetAction(int accion);
    // Runs the report and reports nothing: the error number, 0 when it worked.
    int Ejecutar();

    void SetFuenteDatos(FuenteDatosReporte* fuente) { m_fuente = fuente; }

    // Folder of the definitions beside the program (the compiled-in ones come after it).
    static QString CarpetaDefiniciones();
    static void SetCarpetaDefiniciones(const QString& carpeta);

    // Splits "name = 'value'" into name and value: the outer quotes go, doubled
    // quotes inside become one; a value without quotes is taken as written.
    static bool LeerFormula(const QString& formula, QString* nombre, QString* valor);

private:
    int Fallar(int numero, const QString& texto);

    FuenteDatosReporte* m_fuente = nullptr;
};

} // namespace Plataforma
