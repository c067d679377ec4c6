#include "CabeceraPasajeros.h"

#include <QComboBox>
#include <QLineEdit>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "platform/fpText.h"
#include "ui/RegistroVentanas.h"

void CabeceraPasajeros::CargarDatosChasis()
{
    const QString chasis = fpChasisNro->text();
    if (chasis.trimmed().isEmpty())
        return;
    ClsAplicacion* app = Aplicacion();
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Servicios_PasajerosInt_Cabecera_DatosChasis")).Texto(chasis)))
        return;
    fpDominio->setText(app->Campo(QStringLiteral("Dominio")).trimmed());
    fpInterno->setText(app->Campo(QStringLiteral("Interno")).trimmed());
    fpMotorNro->setText(app->Campo(QStringLiteral("Motor Nro")).trimmed());
}

void CabeceraPasajeros::Abrir(Ventana* llamador, const char* clase, const QString& empresa, const QString& servicio, const QString& fecha,
                              bool permiso, int aplicacionExistente, const QString& rutinaVisaBrasil)
{
    std::unique_ptr<Ventana> cabecera = RegistroVentanas::Crear(clase, llamador);
    if (!cabecera)
        return;
    cabecera->Fijar("Empresa", empresa)
        .Fijar("Servicio", servicio)
        .Fijar("Fecha", fecha)
        .Fijar("PermisoPasajeroInt", permiso)
        .Fijar("AplicacionExistente", aplicacionExistente)
        .Fijar("RutinaVisaBrasil", rutinaVisaBrasil);
    Plataforma::MostrarModal(cabecera.get());
    cabecera->Descargar();
}

namespace {
QDateTime Salida(const QString& fecha) { return QDateTime::fromString(fecha.trimmed(), QStringLiteral("MM/dd/yyyy HH:mm")); }
} // namespace

QString CabeceraPasajeros::FechaMostrada() const
{
    const QDateTime salida = Salida(Fecha);
    return salida.isValid() ? salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : Fecha;
}

Llamada& CabeceraPasajeros::ConSalida(Llamada& llamada) const
{
    const QDateTime salida = Salida(Fecha);
    return salida.isValid() ? llamada.FechaHora(salida) : llamada.Texto(Fecha);
}

void CabeceraPasajeros::CargarPaisesCabecera(const std::function<void()>& extra)
{
    ClsAplicacion* app = Aplicacion();
    if (app->HayMasResultados() && app->ConsultarSQLMR(false, Sentencia::Pendiente(), false) && app->cantidad() > 0) {
        CodigoPaisCabeceraOrigen = app->Campo(QStringLiteral("CodigoPaisCabeceraOrigen")).trimmed();
        CodigoPaisCabeceraDestino = app->Campo(QStringLiteral("CodigoPaisCabeceraDestino")).trimmed();
        PaisCabeceraOrigen = app->Campo(QStringLiteral("PaisCabeceraOrigen")).trimmed();
        if (extra)
            extra();
    }
    while (app->HayMasResultados())
        ;
}

void CabeceraPasajeros::HabilitarEdicion(QWidget* marco, bool habilitado)
{
    for (QWidget* w : marco->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            w->setEnabled(habilitado);
}

#include "moc_CabeceraPasajeros.cpp"
