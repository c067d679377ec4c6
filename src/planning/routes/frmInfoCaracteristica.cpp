/*
 * Fills a grid with the characteristics and turns the buttons into dialogs or server calls. The
 * command methods ask Lista for the chosen row and read its columns by name through Dato. Adding,
 * modifying and consulting go through AbrirDialogo, which shares the flag Exito with the dialog:
 * it is cleared before the dialog opens and read after it has gone. Cancelling and activating need
 * no dialog; they ask for confirmation, send one call and load the grid again.
 */
#include "frmInfoCaracteristica.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "CatalogosPlanificacion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmInfoCaracteristicaABM.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmInfoCaracteristica::frmInfoCaracteristica(QWidget* padre) : Ventana(padre, QStringLiteral("Características"))
{
    auto* fraBusqueda = Control<QGroupBox>("fraBusqueda");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    grdCaracteristica = Control<vaSpread>("grdCaracteristica");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("&Consultar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("An&ular"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    // The list takes pointers to the grid, label and buttons, so it is built after them and before
    // the layout, which asks it for Capa(). Codigo alone is the key of a row here, while the
    // templates list needs the company as well.
    Lista = new ListaCatalogo(this, {.Grilla = grdCaracteristica,
                                     .Busqueda = lblBusqueda,
                                     .Comandos = {cmdAgregar, cmdModificar, cmdConsultar, cmdAnular},
                                     .Anular = cmdAnular,
                                     .Volver = cmdVolver,
                                     .Clave = {QStringLiteral("Codigo")}});
    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Marco(fraBusqueda, F::Fila({F::Estirar(), cmdBuscar})), Lista->Capa().Estira(1)}));
    resize(900, 460);

    // One button serves both directions: the bool is true to cancel the chosen row and false to
    // activate it again.
    Lista->ConectarAnular([this](bool anular) { AnularCaracteristica(anular); });
    connect(cmdBuscar, &QPushButton::clicked, this, &frmInfoCaracteristica::CargarGrillaCaracteristicas);
    connect(cmdAgregar, &QPushButton::clicked, this, &frmInfoCaracteristica::AgregarCaracteristica);
    connect(cmdModificar, &QPushButton::clicked, this, &frmInfoCaracteristica::ModificarCaracteristica);
    connect(cmdConsultar, &QPushButton::clicked, this, &frmInfoCaracteristica::ConsultarCaracteristica);
}

frmInfoCaracteristica::~frmInfoCaracteristica() = default;

// There is no filter to fill in first, so the grid is loaded on opening without waiting for
// Buscar.
bool frmInfoCaracteristica::Form_Load()
{
    Lista->PrepararBusqueda();
    CargarGrillaCaracteristicas();
    return true;
}

QString frmInfoCaracteristica::Dato(const QString& columna, int fila) const
{
    return Lista->Dato(columna, fila);
}

// The first load, the Buscar button and the reloads after a change all come through here, so they
// run the same query.
void frmInfoCaracteristica::CargarGrillaCaracteristicas()
{
    CatalogosPlanificacion::CargarListaConAnulados(*Lista, Llamada(QStringLiteral("Servicios_Info_Caract_Grilla")));
}

// tipo is 0 to add, 1 to modify and 2 to consult. The dialog reads its properties while it loads,
// so they are set before it is shown.
void frmInfoCaracteristica::AbrirDialogo(qint32 tipo, const QString& codigo)
{
    // Cleared on each opening: a true left by an earlier save would otherwise reload the list
    // after a dialog that was just cancelled.
    Exito = false;
    auto dialogo = std::make_unique<frmInfoCaracteristicaABM>(this);
    dialogo->Codigo = codigo;
    dialogo->TipoOperacion = tipo;
    Plataforma::MostrarModal(dialogo.get());
    // The dialog is destroyed before the reload starts. Its result is still at hand, because Exito
    // belongs to this window and not to the dialog.
    dialogo.reset();
    if (tipo != 2 && Exito)
        Lista->Recargar([this] { CargarGrillaCaracteristicas(); });
}

void frmInfoCaracteristica::AgregarCaracteristica()
{
    AbrirDialogo(0, QString());
}

void frmInfoCaracteristica::ModificarCaracteristica()
{
    const int fila = Lista->FilaElegida();
    // Data rows count from 1, so a smaller number means that no row is chosen.
    if (fila < 1) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna Caracteristica seleccionada"));
        return;
    }
    // The state is read from the grid as last loaded, so a cancelled row is refused here before a
    // dialog opens.
    if (Dato(QStringLiteral("Anulado"), fila).trimmed() == QLatin1String("1")) {
        Plataforma::MostrarMensaje(QStringLiteral("No puede modificar una Caracteristica anulada"));
        return;
    }
    AbrirDialogo(1, Dato(QStringLiteral("Codigo"), fila));
}

void frmInfoCaracteristica::ConsultarCaracteristica()
{
    // Anulado is not tested: a cancelled characteristic can still be consulted.
    const int fila = Lista->FilaElegida();
    if (fila < 1) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna Caractiristica seleccionada"));
        return;
    }
    AbrirDialogo(2, Dato(QStringLiteral("Codigo"), fila));
}

void frmInfoCaracteristica::AnularCaracteristica(bool anular)
{
    const int fila = Lista->FilaElegida();
    if (fila < 1) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna Caracteristica seleccionada"));
        return;
    }
    // Without confirmation the method ends here, with no call sent and the grid left as it is.
    if (!CatalogosPlanificacion::ConfirmarAnular(anular, QStringLiteral("Caracteristica")))
        return;
    // A refusal (another planner changed it meanwhile) is shown; the list then shows the row as it stands.
    RespuestaGrabacion::Grabar(*Aplicacion(), Llamada(QStringLiteral("Servicios_Info_Caract_Baja"))
                                                  .Texto(Dato(QStringLiteral("Codigo"), fila))
                                                  .Texto(anular ? QStringLiteral("1") : QStringLiteral("0"))
                                                  .Texto(Aplicacion()->Usuario))
        .Informar(QStringLiteral("No se pudo cambiar la característica"));
    Lista->Recargar([this] { CargarGrillaCaracteristicas(); });
}

ZOLM_VENTANA(frmInfoCaracteristica)

#include "moc_frmInfoCaracteristica.cpp"
