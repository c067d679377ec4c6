#include "FuncionesVarias_HojaDeRuta.h"

#include <QDir>
#include <QProcess>

#include "app/ClsAplicacion.h"
#include "NEEDED.h"
#include "NEEDED1.h"
#include "RegistroVentanas.h"
#include "platform/ArchivoTexto.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "ConfiguracionPC.h"
#include "FuncionesVarias.h"
#include "FuncionesVarias_Reportes.h"

namespace FuncionesVarias {

namespace {
namespace FuncionesVarias_HojaDeRutaInterno {

const QStringList kModelosVentanaHojaDeRuta = {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("39"),
                                              QStringLiteral("40")};

QString SinSaltosFormulas(QString texto)
{
    return texto.remove(u'\r').remove(u'\n');
}

} // namespace FuncionesVarias_HojaDeRutaInterno
} // namespace

bool EscribirFormulasHojaDeRuta(const QString& usuario, const QString& empresaTexto, const QString& servicio,
                                const QString& fechaSalida, const QString& horaSalida)
{
    const QStringList lineas = {
        QStringLiteral("Usuario=") + FuncionesVarias_HojaDeRutaInterno::SinSaltosFormulas(usuario),
        QStringLiteral("Empresa=") + FuncionesVarias_HojaDeRutaInterno::SinSaltosFormulas(empresaTexto),
        QStringLiteral("Servicio=") + FuncionesVarias_HojaDeRutaInterno::SinSaltosFormulas(servicio),
        QStringLiteral("FechaSalida=") + FuncionesVarias_HojaDeRutaInterno::SinSaltosFormulas(fechaSalida),
        QStringLiteral("HoraSalida=") + FuncionesVarias_HojaDeRutaInterno::SinSaltosFormulas(horaSalida),
    };
    return Plataforma::GuardarTexto(Plataforma::ArchivoDelPrograma(QStringLiteral("Formulas.txt")),
                                    Plataforma::UnirLineas(lineas));
}

QString RutaAplicacionReportes()
{
    const QString simple = Plataforma::ArchivoDelPrograma(QStringLiteral("AplicacionReportes.exe"));
    const auto existe = [](const QString& ruta) { return !ruta.isEmpty() && ConfiguracionPC::ExisteArchivo(ruta); };
    bool esNumero = false;
    const int codigo = ConfiguracionPC::CodigoSistemaOperativo.trimmed().toInt(&esNumero);
    QString elegida = simple;
    if (esNumero && (codigo == 10 || codigo == 12 || codigo == 14 || codigo == 16)) {
        const QString ancho = ConfiguracionPC::AnchoProcesador.trimmed();
        elegida = ancho == u"32"   ? Plataforma::ArchivoDelPrograma(QStringLiteral("AplicacionReportes32.exe"))
                  : ancho == u"64" ? Plataforma::ArchivoDelPrograma(QStringLiteral("AplicacionReportes64.exe"))
                                   : QString();
    }
    if (existe(elegida))
        return elegida;
    return existe(simple) ? simple : QString();
}

QStringList ArgumentosAplicacionReportes(const QString& archivo, const QString& empresa, const QString& servicio,
                                         const QString& salida, const QString& password)
{
    const ClsAplicacion* app = NEEDED1::Aplicacion;
    return {QStringLiteral("ImprimirHojaDeRuta"), archivo, app->FuenteODBC, app->Base, app->Login, password,
            empresa, servicio, salida};
}

bool ImprimirHojaDeRutaExterna(const QString& archivo, const QString& empresa, const QString& servicio,
                               const QString& salida, const QString& password)
{
    const QString programa = RutaAplicacionReportes();
    if (programa.isEmpty()) {
        MostrarMensaje(QStringLiteral("No se encontró aplicación de reportes"));
        return false;
    }
    // Each argument goes to the program as it is: no value can end its own or add another.
    QProcess::startDetached(programa, ArgumentosAplicacionReportes(archivo, empresa, servicio, salida, password),
                            QDir::rootPath());
    return true;
}

void ImprimirHojaDeRuta(Plataforma::ControlReporte*& reporte, const QString& empresa, const QString& servicio,
                        const QString& salida, const QString& usuario, const QString& empresaTexto, const QString&,
                        const QString&, const QString& password, const QString& llama, bool vacioLinea)
{
    const int indice = BuscarSeteoImpresion(empresa, 1);
    if (indice == 0)
        return;
    const QString modelo = ObtenerModeloReporte(empresa, indice);
    if (modelo.isEmpty())
        return;
    const bool externo = modelo.contains(QStringLiteral("_QR"));
    if (!externo && FuncionesVarias_HojaDeRutaInterno::kModelosVentanaHojaDeRuta.contains(ModeloReporte)) {
        NEEDED::MostrarHojaDeRutaMirn(reporte, empresa, servicio, salida, llama, vacioLinea, ModeloReporte.toShort());
        return;
    }
    const auto partida = LeerFechaHoraSalida(salida);
    if (!partida)
        return;
    const QString fecha = partida->toString(QStringLiteral("dd/MM/yyyy"));
    const QString hora = partida->toString(QStringLiteral("HH:mm"));
    if (externo) {
        if (!EscribirFormulasHojaDeRuta(usuario, empresaTexto, servicio, fecha, hora))
            MostrarMensaje(QStringLiteral("No se pudo escribir Formulas.txt"));
        else
            ImprimirHojaDeRutaExterna(modelo, empresa, servicio, salida, password);
        return;
    }

    Plataforma::ControlReporte* control = reporte;
    NEEDED1::LimpiarReporte(control);
    control->ReportFileName = ArchivoReporte(modelo);
    ReporteAsignarBaseDatos(reporte, false, QString());
    control->StoredProcParam[0] = empresa.left(3);
    control->StoredProcParam[1] = servicio.left(4);
    control->StoredProcParam[2] = salida;
    control->Formulas[0] = QStringLiteral("Usuario = ") + EntreComillas(usuario);
    control->Formulas[1] = QStringLiteral("Empresa =  ") + EntreComillas(empresaTexto);
    control->Formulas[2] = QStringLiteral("Servicio = ") + EntreComillas(servicio);
    control->Formulas[3] = QStringLiteral("FechaSalida = ") + EntreComillas(fecha);
    control->Formulas[4] = QStringLiteral("HoraSalida = ") + EntreComillas(hora);
    if (vacioLinea)
        control->Formulas[5] = QStringLiteral("fVacioLinea = ") + EntreComillas(QStringLiteral("1"));
    const QDate hoy = RelojSistema::Hoy();
    control->PrintDay = short(hoy.day());
    control->PrintMonth = short(hoy.month());
    control->PrintYear = short(hoy.year());
    control->Destination = Plataforma::ControlReporte::crptToWindow;
    control->WindowState = 2;
    control->SetAction(1);
    reporte = nullptr;
}

} // namespace FuncionesVarias

namespace NEEDED {

namespace {
// A route-sheet window set up with its service, shown modally and unloaded.
void MostrarVentanaHojaDeRuta(Ventana* ventana, const QString& empresa, const QString& servicio,
                              const QString& salida, const QString& llama, bool vacioLinea)
{
    ventana->Fijar("Empresa", empresa)
        .Fijar("Servicio", servicio)
        .Fijar("Fecha", salida)
        .Fijar("VacioLinea", vacioLinea)
        .Fijar("Llama", llama);
    Plataforma::MostrarModal(ventana);
    ventana->Descargar();
}
} // namespace

void MostrarHojaDeRutaMirn(Plataforma::ControlReporte* reporte, const QString& empresa, const QString& servicio,
                           const QString& salida, const QString& llama, bool vacioLinea, qint16 modeloId)
{
    Ventana* ventana = RegistroVentanas::Instancia("frmHojaDeRutaMirn");
    ventana->Fijar("oCrystal", QVariant::fromValue<QObject*>(reporte)).Fijar("ModeloId", modeloId);
    MostrarVentanaHojaDeRuta(ventana, empresa, servicio, salida, llama, vacioLinea);
}

void MostrarHojaDeRutaCabecera(const QString& empresa, const QString& servicio, const QString& salida,
                               const QString& llama, bool vacioLinea)
{
    MostrarVentanaHojaDeRuta(RegistroVentanas::Instancia("frmServiciosHojaRutaCabecera"), empresa, servicio, salida,
                             llama, vacioLinea);
}

} // namespace NEEDED
