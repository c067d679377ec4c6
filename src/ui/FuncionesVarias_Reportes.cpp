#include "FuncionesVarias_Reportes.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "FuncionesVarias.h"
#include "app/ClsAplicacion.h"
#include "app/FuenteReporteAplicacion.h"
#include "app/Llamada.h"
#include "NEEDED1.h"
#include "platform/ArchivoTexto.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/RelojSistema.h"

namespace NEEDED1 {

void LimpiarReporte(Plataforma::ControlReporte* reporte)
{
    reporte->Formulas.Limpiar();
    reporte->StoredProcParam.Limpiar();
    reporte->SortFields.Limpiar();
}

} // namespace NEEDED1

namespace FuncionesVarias {

namespace {
namespace FuncionesVarias_ReportesInterno {

const QString kArchivoReportesUsuario = QStringLiteral("Reportes.Zolm");
Plataforma::ControlReporte* g_controlReportePrincipal = nullptr;

// The fields of a settings line: separated by commas, blanks before and
// after each not part of it, a field that begins with a double quote running
// to the closing one; always seven.
QStringList CamposDeSeteo(const QString& linea)
{
    QStringList campos;
    qsizetype i = 0;
    const qsizetype n = linea.size();
    while (i <= n && campos.size() < 7) {
        while (i < n && linea[i] == u' ')
            ++i;
        QString campo;
        if (i < n && linea[i] == u'"') {
            const qsizetype cierre = linea.indexOf(u'"', i + 1);
            const qsizetype fin = cierre < 0 ? n : cierre;
            campo = linea.mid(i + 1, fin - i - 1);
            i = linea.indexOf(u',', fin);
            i = i < 0 ? n + 1 : i + 1;
        } else {
            const qsizetype coma = linea.indexOf(u',', i);
            const qsizetype fin = coma < 0 ? n : coma;
            campo = linea.mid(i, fin - i).trimmed();
            i = fin + 1;
        }
        campos << campo;
    }
    while (campos.size() < 7)
        campos << QString();
    return campos;
}

QString RutaSeteos() { return Plataforma::ArchivoDelPrograma(kArchivoReportesUsuario); }

} // namespace FuncionesVarias_ReportesInterno
} // namespace

Plataforma::ControlReporte* ControlReportePrincipal() { return FuncionesVarias_ReportesInterno::g_controlReportePrincipal; }

void FijarControlReportePrincipal(Plataforma::ControlReporte* control)
{
    FuncionesVarias_ReportesInterno::g_controlReportePrincipal = control;
}

Plataforma::ControlReporte* ControlReportePrograma()
{
    if (Plataforma::ControlReporte* principal = ControlReportePrincipal())
        return principal;
    // Made again when the session's application object is another one.
    static std::unique_ptr<Plataforma::ControlReporte> propio;
    static std::unique_ptr<FuenteReporteAplicacion> fuente;
    static const ClsAplicacion* aplicacion = nullptr;
    if (!propio || aplicacion != NEEDED1::Aplicacion) {
        aplicacion = NEEDED1::Aplicacion;
        propio = std::make_unique<Plataforma::ControlReporte>();
        fuente = aplicacion ? std::make_unique<FuenteReporteAplicacion>(*NEEDED1::Aplicacion) : nullptr;
        propio->SetFuenteDatos(fuente.get());
    }
    return propio.get();
}

QString NombreTipoDocumento(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("Hoja de Ruta");
    case 2: return QStringLiteral("Reintegros");
    case 3: return QStringLiteral("Manifiesto Internacional");
    case 4: return QStringLiteral("Recibo Remitidos");
    case 5: return QStringLiteral("Movimiento de Caja");
    }
    return QString();
}

std::optional<QDateTime> LeerFechaHoraSalida(const QString& texto)
{
    for (const QString& formato : {QStringLiteral("d/M/yyyy H:mm"), QStringLiteral("d/M/yyyy H:mm:ss")}) {
        const QDateTime valor = QDateTime::fromString(texto.trimmed(), formato);
        if (valor.isValid())
            return valor;
    }
    MostrarMensaje(QStringLiteral("La fecha de salida no es válida: ") + texto);
    return std::nullopt;
}

QString ArchivoReporte(const QString& nombre)
{
    QString archivo = nombre.trimmed();
    archivo.replace(u'\\', u'/');
    archivo = archivo.mid(archivo.lastIndexOf(u'/') + 1);
    if (archivo == QLatin1String("..") || archivo == QLatin1String("."))
        archivo.clear();
    return QDir(Plataforma::CarpetaPrograma()).filePath(archivo);
}

bool CargarReportesUsuario() { return LeerReportesUsuario() == LecturaSeteos::Leido; }

LecturaSeteos LeerReportesUsuario()
{
    ReportesUsuario = {QStringList()};
    const QString ruta = FuncionesVarias_ReportesInterno::RutaSeteos();
    const QFileInfo info(ruta);
    if (!info.exists())
        return LecturaSeteos::NoExiste;
    bool leido = false;
    const QStringList lineas = Plataforma::LeerLineas(ruta, &leido);
    if (!leido)
        return LecturaSeteos::SinAcceso;
    for (const QString& linea : lineas)
        if (!linea.trimmed().isEmpty())
            ReportesUsuario << FuncionesVarias_ReportesInterno::CamposDeSeteo(linea);
    return LecturaSeteos::Leido;
}

QString SeteoSeguro(const QString& campo)
{
    QString limpio = campo;
    for (QChar& c : limpio)
        if (c == u',' || c == u'\r' || c == u'\n')
            c = u' ';
    limpio = limpio.trimmed();
    while (limpio.startsWith(u'"'))
        limpio = limpio.mid(1).trimmed();
    return limpio;
}

bool GuardarReportesUsuario(const QList<QStringList>& seteos)
{
    QStringList lineas;
    for (const QStringList& seteo : seteos) {
        QStringList campos;
        for (int i = 0; i < 7; ++i)
            campos << SeteoSeguro(seteo.value(i));
        lineas << campos.join(QStringLiteral(", "));
    }
    return Plataforma::GuardarTexto(FuncionesVarias_ReportesInterno::RutaSeteos(), Plataforma::UnirLineas(lineas));
}

int BuscarSeteoImpresion(const QString& empresa, int tipo)
{
    CargarReportesUsuario();
    const QString buscada = empresa.trimmed();
    const QString kind = QString::number(tipo);
    for (int i = 1; i < ReportesUsuario.size(); ++i) {
        const QStringList& s = ReportesUsuario[i];
        if (s[0].compare(buscada, Qt::CaseInsensitive) == 0 && s[1].compare(kind, Qt::CaseInsensitive) == 0)
            return i;
    }
    MostrarMensaje(QStringLiteral("No estableció ningún seteo para imprimir  ") + NombreTipoDocumento(tipo));
    return 0;
}

QString ObtenerModeloReporte(const QString& empresa, int indice)
{
    const QStringList& s = ReportesUsuario.value(indice, FuncionesVarias_ReportesInterno::CamposDeSeteo(QString()));
    ClsAplicacion* app = NEEDED1::Aplicacion;
    const Llamada llamada = Llamada(QStringLiteral("Reportes_Modelos_Empresa_Consulta"))
                                .Texto(empresa)
                                .Texto(s[1])
                                .Texto(s[4])
                                .Texto(s[6])
                                .Texto(ClsAplicacion::GetVersion());
    if (app->ConsultarSQL(llamada)) {
        ModeloReporte = app->Campo(QStringLiteral("ModeloID")).trimmed();
        return app->Campo(QStringLiteral("Reporte"));
    }
    MostrarMensaje(QStringLiteral("No hay ningún modelo de reporte seleccionado"));
    ModeloReporte.clear();
    return QString();
}

void ReporteAsignarBaseDatos(Plataforma::ControlReporte*& reporte, bool mantener, const QString& servidor)
{
    reporte->RetrieveDataFiles();
    const QString archivo = reporte->DataFiles[0];
    const qsizetype dbo = archivo.toUpper().indexOf(QStringLiteral(".DBO"));
    if (dbo < 0)
        return;
    const ClsAplicacion* app = NEEDED1::Aplicacion;
    QString nuevo = app->Base + archivo.mid(dbo);
    if (!servidor.trimmed().isEmpty() && servidor.trimmed().compare(app->Servidor.trimmed(), Qt::CaseInsensitive) != 0)
        nuevo = servidor + u'.' + nuevo;
    reporte->DataFiles[0] = nuevo;
    if (!mantener)
        reporte = nullptr;
}

void ImprimirManifiestoInternacional(Plataforma::ControlReporte*& reporte, const QString& empresa,
                                     const QString& servicio, const QString& salida, const QString&)
{
    const int indice = BuscarSeteoImpresion(empresa, 3);
    if (indice == 0)
        return;
    const QString modelo = ObtenerModeloReporte(empresa, indice);
    if (modelo.isEmpty())
        return;
    const auto partida = LeerFechaHoraSalida(salida);
    if (!partida)
        return;
    reporte->ReportFileName = ArchivoReporte(modelo);
    ReporteAsignarBaseDatos(reporte, true, QString());
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    reporte->StoredProcParam[0] = empresa;
    reporte->StoredProcParam[1] = servicio;
    reporte->StoredProcParam[2] = partida->toString(QStringLiteral("MM/dd/yyyy HH:mm"));
    reporte->StoredProcParam[3] = NEEDED1::Aplicacion->Usuario;
    reporte->SetAction(1);
}

} // namespace FuncionesVarias
