#include "ControlReporte.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include "ArchivosPrograma.h"
#include "DefinicionReporte.h"
#include "ImpresionReporte.h"
#include "Mensajes.h"
#include "VistaPrevia.h"

namespace Plataforma {

namespace {
namespace ControlReporteInterno {

QString g_carpetaDefiniciones;

// The database the definitions name at design time; the session's replaces it.
const QString kBaseDiseno = QStringLiteral("Zolm");

bool LeerDefinicionDe(const QString& archivoReporte, DefinicionReporte* definicion, int* error, QString* texto)
{
    const QString ruta = DefinicionReporte::Buscar(archivoReporte, ControlReporte::CarpetaDefiniciones());
    if (ruta.isEmpty()) {
        *error = ControlReporte::ErrorArchivoReporte;
        *texto = QStringLiteral("No se encontró el reporte %1").arg(archivoReporte);
        return false;
    }
    QFile archivo(ruta);
    QString motivo;
    if (!archivo.open(QIODevice::ReadOnly))
        motivo = archivo.errorString();
    else if (DefinicionReporte::Leer(archivo.readAll(), definicion, &motivo))
        return true;
    *error = ControlReporte::ErrorDefinicion;
    *texto = QStringLiteral("No se pudo leer el reporte %1: %2").arg(archivoReporte, motivo);
    return false;
}

// "Base.dbo.Procedimiento" (or "Servidor.Base.dbo.Procedimiento") -> "Procedimiento"
QString ProcedimientoDe(const QString& dataFile)
{
    return dataFile.mid(dataFile.lastIndexOf(u'.') + 1).trimmed();
}

} // namespace ControlReporteInterno
} // namespace

ControlReporte::ControlReporte(QObject* padre) : QObject(padre) {}

QString ControlReporte::CarpetaDefiniciones()
{
    using namespace ControlReporteInterno;
    if (!g_carpetaDefiniciones.isEmpty())
        return g_carpetaDefiniciones;
    return QDir(CarpetaPrograma()).filePath(QStringLiteral("reportes"));
}

void ControlReporte::SetCarpetaDefiniciones(const QString& carpeta)
{
    ControlReporteInterno::g_carpetaDefiniciones = carpeta;
}

bool ControlReporte::LeerFormula(const QString& formula, QString* nombre, QString* valor)
{
    const qsizetype igual = formula.indexOf(u'=');
    if (igual <= 0)
        return false;
    *nombre = formula.left(igual).trimmed();
    QString resto = formula.mid(igual + 1).trimmed();
    if (resto.size() >= 2 && resto.startsWith(u'\'') && resto.endsWith(u'\''))
        resto = resto.mid(1, resto.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    *valor = resto;
    return !nombre->isEmpty();
}

int ControlReporte::Fallar(int numero, const QString& texto)
{
    LastErrorNumber = numero;
    LastErrorString = texto;
    return numero;
}

int ControlReporte::RetrieveDataFiles()
{
    using namespace ControlReporteInterno;
    DataFiles.Limpiar();
    DefinicionReporte definicion;
    int error = SinError;
    QString texto;
    if (!LeerDefinicionDe(ReportFileName, &definicion, &error, &texto))
        return Fallar(error, texto);
    DataFiles[0] = QStringLiteral("%1.dbo.%2").arg(kBaseDiseno, definicion.procedimiento);
    return SinError;
}

int ControlReporte::SetAction(int accion)
{
    if (accion != 1)
        return SinError;
    const int error = Ejecutar();
    if (error != SinError)
        MsgBox(QStringLiteral("Error %1 - %2").arg(error).arg(LastErrorString), vb::vbCritical);
    return error;
}

int ControlReporte::Ejecutar()
{
    using namespace ControlReporteInterno;
    LastErrorNumber = SinError;
    LastErrorString.clear();

    DefinicionReporte definicion;
    int error = SinError;
    QString texto;
    if (!LeerDefinicionDe(ReportFileName, &definicion, &error, &texto))
        return Fallar(error, texto);

    const QString deDatos = ProcedimientoDe(DataFiles[0]);
    const QString procedimiento = deDatos.isEmpty() ? definicion.procedimiento : deDatos;
    static const QRegularExpression kNombreProcedimiento(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!kNombreProcedimiento.match(procedimiento).hasMatch())
        return Fallar(ErrorDefinicion, QStringLiteral("Nombre de procedimiento no válido: %1").arg(procedimiento));
    if (Destination == crptToFile && PrintFileName.trimmed().isEmpty())
        return Fallar(ErrorDestino, QStringLiteral("No se indicó el archivo de salida del reporte"));
    if (Destination != crptToWindow && Destination != crptToPrinter && Destination != crptToFile)
        return Fallar(ErrorDestino, QStringLiteral("Destino de reporte no válido: %1").arg(Destination));
    if (!m_fuente)
        return Fallar(ErrorDatos, QStringLiteral("El reporte no tiene de dónde leer sus datos"));

    QStringList argumentos;
    for (int i = 0; i < definicion.parametros.size(); ++i)
        argumentos << (i < StoredProcParam.Cantidad ? StoredProcParam[i] : QString());
    TablaReporte tabla;
    if (!m_fuente->ConsultarReporte(procedimiento, argumentos, &tabla))
        return Fallar(ErrorDatos, QStringLiteral("No se pudieron leer los datos del reporte %1").arg(procedimiento));

    QHash<QString, QString> formulas;
    for (int i = 0; i < Formulas.Cantidad; ++i) {
        QString nombre, valor;
        if (LeerFormula(Formulas[i], &nombre, &valor))
            formulas.insert(nombre.toLower(), valor);
    }
    const ImpresionReporte impresion(definicion, tabla, formulas, QDate(PrintYear, PrintMonth, PrintDay));
    if (const QStringList faltan = impresion.ColumnasFaltantes(); !faltan.isEmpty())
        return Fallar(ErrorDatos, QStringLiteral("El procedimiento %1 no da la columna %2")
                                      .arg(procedimiento, faltan.join(QStringLiteral(", "))));

    switch (Destination) {
    case crptToWindow: {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setPageLayout(impresion.Diseno());
        impresora.setDocName(impresion.Titulo());
        QPrintPreviewDialog vista(&impresora, qobject_cast<QWidget*>(parent()));
        vista.setWindowTitle(impresion.Titulo());
        connect(&vista, &QPrintPreviewDialog::paintRequested, &vista,
                [&impresion](QPrinter* destino) { impresion.Imprimir(destino); });
        MostrarVistaPrevia(&vista);
        return SinError;
    }
    case crptToPrinter: {
        const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
        if (predeterminada.isNull())
            return Fallar(ErrorImpresora, QStringLiteral("No hay ninguna impresora instalada"));
        QPrinter impresora(predeterminada, QPrinter::HighResolution);
        impresora.setPageLayout(impresion.Diseno());
        impresora.setDocName(impresion.Titulo());
        if (!impresion.Imprimir(&impresora))
            return Fallar(ErrorImpresora, QStringLiteral("No se pudo imprimir en %1").arg(predeterminada.printerName()));
        return SinError;
    }
    default: {
        QPdfWriter pdf(PrintFileName);
        pdf.setResolution(300);
        pdf.setPageLayout(impresion.Diseno());
        pdf.setTitle(impresion.Titulo());
        pdf.setCreator(TituloAplicacion());
        if (!impresion.Imprimir(&pdf))
            return Fallar(ErrorImpresora, QStringLiteral("No se pudo escribir el archivo %1").arg(PrintFileName));
        return SinError;
    }
    }
}

} // namespace Plataforma

#include "moc_ControlReporte.cpp"
