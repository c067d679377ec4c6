/*
 * Shows one service's header data in read-only boxes and, below them, a grid filled from a single
 * server call. The constructor builds the controls; Form_Load copies the string properties into
 * the boxes and then loads the grid, so the opener has to set the properties before Form_Load
 * runs.
 */
#include "frmPromociones.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/RegistroVentanas.h"

frmPromociones::frmPromociones(QWidget* padre) : Ventana(padre, QStringLiteral("Promociones"))
{
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtServicio = Control<QLineEdit>("txtServicio");
    txtFecha = Control<QLineEdit>("txtFecha");
    txtCabeceraOrigen = Control<QLineEdit>("txtCabeceraOrigen");
    txtCabeceraDestino = Control<QLineEdit>("txtCabeceraDestino");
    txtCalidades = Control<QLineEdit>("txtCalidades");
    for (QLineEdit* t : {txtEmpresa, txtServicio, txtFecha, txtCabeceraOrigen, txtCabeceraDestino, txtCalidades})
        t->setReadOnly(true);
    grdPromociones = Control<vaSpread>("grdPromociones");
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Campos({{"Empresa", txtEmpresa, "Servicio", txtServicio, "Fecha", txtFecha},
                                  {"Cabecera Origen", txtCabeceraOrigen, "Cabecera Destino", txtCabeceraDestino, "Calidades", txtCalidades}}),
                       F::Control(grdPromociones).Estira(1),
                       F::Botones({}, {cmdVolver}),
                   }));
    resize(820, 440);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The boxes just repeat what the opener passed, so the whole window is left out of the change
    // tracking.
    NoSonCambios({this});
}

bool frmPromociones::Form_Load()
{
    txtEmpresa->setText(Empresa);
    txtServicio->setText(Servicio);
    txtFecha->setText(Fecha);
    txtCabeceraOrigen->setText(CabeceraOrigen);
    txtCabeceraDestino->setText(CabeceraDestino);
    txtCalidades->setText(Calidades);
    // ServicioID arrives as text. " 1520 " is trimmed and sent as the integer 1520; an empty or
    // non-numeric text is sent as null, so the procedure gets one argument in both cases.
    bool numero = false;
    const qint64 id = ServicioID.trimmed().toLongLong(&numero);
    Llamada llamada(QStringLiteral("Servicios_TarifariosEspeciales_Obtener"));
    if (numero)
        llamada.Entero(id);
    else
        llamada.Nulo();
    Aplicacion()->CargarSQLMR(grdPromociones, false, true, llamada, false);
    Aplicacion()->HayMasResultados(true);
    return true;
}

ZOLM_VENTANA(frmPromociones)

#include "moc_frmPromociones.cpp"
