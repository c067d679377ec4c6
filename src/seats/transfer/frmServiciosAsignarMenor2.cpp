/*
 * Moves the passengers of one service from its present seat map to another map and saves the
 * outcome as one batch. Form_Load fills side 1 of the board, loads the new map on side 2 and has
 * ColocarAutomaticamente place passengers; later drops reach Soltado, which hands them to the
 * board or to ReglaN. Items, selections and the bin live in the board, so the methods here share
 * state through it. cmdAceptar_Click sends LoteReubicacion once no item carries the old service's
 * code, and Exito tells how the window ended. The service and map properties must be set before
 * loading.
 */
#include "frmServiciosAsignarMenor2.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "ui/board/GrillaPasajeros.h"
#include "ui/board/TableroPasajeros.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmServiciosAsignarMenor2::frmServiciosAsignarMenor2(QWidget* padre) : Ventana(padre, QStringLiteral("Traspaso de Pasajeros"))
{
    // The board opens the window maximized.
    Opciones.Centrar = false;
    Tablero = new TableroPasajeros(TableroPasajeros::Uso::Reubicacion, this);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    Tablero->Disponer();

    namespace F = Formulario;
    F::Poner(this, F::Columna({F::Control(Tablero).Estira(1), F::Botones({}, {cmdAceptar, cmdCancelar})}).Margenes(4));

    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosAsignarMenor2::cmdAceptar_Click);
    // Cancel hides the window instead of destroying it, so Exito can still be read afterwards.
    // PuedeSalir comes first: when it answers false, the window stays open and Exito is left
    // alone.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (!PuedeSalir())
            return;
        Exito = false;
        hide();
    });
    // The passengers moved onto the new seat map are the work.
    NoSonCambios({this});
    connect(Tablero, &TableroPasajeros::Soltado, this, &frmServiciosAsignarMenor2::Soltado);
}

frmServiciosAsignarMenor2::~frmServiciosAsignarMenor2() = default;

bool frmServiciosAsignarMenor2::Form_Load()
{
    TableroPasajeros& t = *Tablero;
    // Cleared on each load, so an earlier success is not taken for the result of this run.
    Exito = false;
    t.Preparar();
    t.Servicio1 = {ServicioEmpresa1.trimmed(), ServicioCodigo1.trimmed(), ServicioCalidad1.trimmed(),
                   TableroPasajeros::LeerFecha(ServicioFecha1, FechaMesPrimero)};
    // A blank second date becomes the board's "no date" value and is never parsed; any other text
    // is read with the same month-first choice as the first date.
    const QDateTime fecha2 = ServicioFecha2.trimmed().isEmpty() ? TableroPasajeros::SinFecha()
                                                                 : TableroPasajeros::LeerFecha(ServicioFecha2, FechaMesPrimero);
    t.Servicio2 = {ServicioEmpresa2.trimmed(), ServicioCodigo2.trimmed(), ServicioCalidad2.trimmed(), fecha2};
    t.optInfoNada->setChecked(true);
    const Llamada carga = Llamada(QStringLiteral("Servicios_AsignarMenor_Cargar"))
                              .Texto(t.Servicio1.Empresa)
                              .Texto(t.Servicio1.Codigo)
                              .FechaHora(t.Servicio1.Fecha);
    // A side that fails to load ends Form_Load here, before the new map is requested.
    if (!t.CargarLado(1, carga))
        return false;
    t.Seleccion2.clear();
    t.GrillaActiva1 = true;
    t.lblCodigoServicio1->setText(ServicioCodigo1);
    // A date that could not be parsed is shown as the caller's own text, so the label does not go
    // blank.
    t.lblFecha1->setText(t.Servicio1.Fecha.isValid() ? t.Servicio1.Fecha.toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                                                     : ServicioFecha1);
    t.PrepararGrillaBoletos();

    t.HaySeleccion1 = t.HaySeleccion2 = false;
    t.MostrarInformacion(0, 0);
    t.Papelera.clear();
    t.ActualizarPapelera();
    const Llamada nueva = Llamada(QStringLiteral("Servicios_AsignarMenor_NuevaDistribucion"))
                              .Texto(t.Servicio1.Empresa)
                              .Texto(t.Servicio1.Codigo)
                              .FechaHora(t.Servicio1.Fecha)
                              .Texto(EmpresaNuevaDistribucion)
                              .Texto(NuevaDistribucion);
    if (!t.CargarNuevaDistribucion(nueva))
        return false;
    t.lblCodigoServicio2->setText(NuevaDistribucion);
    t.optInfoNada->setChecked(true);
    // Both sides have to be loaded by now: this reads the items of side 1 and places them on the
    // grid of side 2.
    ColocarAutomaticamente();
    // The places it takes by itself are the start: only the user's moves are changes.
    t.TomarCargados();
    return true;
}

// Offers the board one passenger at a time, as a selection of a single copied item. Items are
// numbered from 1, and those whose Servicio is not 1 are skipped.
void frmServiciosAsignarMenor2::ColocarAutomaticamente()
{
    TableroPasajeros& t = *Tablero;
    for (int i = 1; i <= t.Items.Cantidad(); ++i) {
        if (t.Items[i].Servicio != 1)
            continue;
        // The selection is replaced, not extended, so each passenger is placed or left behind
        // independently of the others.
        t.Seleccion2 = {t.CopiaDeItem(i)};
        t.PasarSeleccionAGrilla2();
    }
    // Without this the last passenger tried would remain as the selection of side 2.
    t.Seleccion2.clear();
}

// Chooses the rule by where the drag began: the bin is emptied onto the row, a ticket already on
// side 2 is reseated there, and one from side 1 goes through ReglaN. Drops on any grid but that of
// side 2 are ignored.
void frmServiciosAsignarMenor2::Soltado(GrillaPasajeros* destino, QWidget* origen, int fila, int)
{
    TableroPasajeros& t = *Tablero;
    if (destino != t.grdServicio2)
        return;
    if (origen == t.picPapelera)
        t.VaciarPapeleraEnGrilla(t.grdServicio2, 2, fila);
    else if (origen == t.grdServicio2 && !t.HaySeleccion2)
        t.ReubicarEnServicio(t.grdServicio2, fila);
    else if (origen == t.grdServicio1)
        ReglaN(fila);
}

// Moves the dragged passenger from side 1 to a row of side 2. It finds the columns of its stops on
// the new map, checks that a seated passenger's row is free between them, asks about the class,
// and only then passes the item across.
void frmServiciosAsignarMenor2::ReglaN(int fila)
{
    TableroPasajeros& t = *Tablero;
    GrillaPasajeros* g1 = t.grdServicio1;
    GrillaPasajeros* g2 = t.grdServicio2;
    const int indice = t.ItemDeGrilla(g1);
    // Grid rows for passengers start at 1, and index 0 means that no item is being dragged.
    if (fila < 1 || indice == 0)
        return;
    ItemTablero& it = t.Items[indice];
    // On the stops it was loaded with.
    int desde = t.ColumnaDeParada(g2, it.OrigenAnterior, true);
    int hasta = t.ColumnaDeParada(g2, it.DestinoAnterior, false);
    // The original stops are tried when the first pair comes out backwards. With desde 3 and hasta
    // 0 (stop not found), 0 < 3 leads to the second lookup; with desde 2 and hasta 5 the first
    // pair stands.
    if (hasta < desde) {
        desde = t.ColumnaDeParada(g2, it.OrigenOriginal, true);
        hasta = t.ColumnaDeParada(g2, it.DestinoOriginal, false);
    }
    // Column 0 stands for a stop that was not found, so the passenger stays on side 1 unless both
    // ends are known and in order.
    if (desde == 0 || hasta == 0 || hasta < desde)
        return;
    // A Butaca of 0 means no seat: such an item skips the free-row check and the class question,
    // and travels with an empty seat text.
    const bool sentado = it.Butaca > 0;
    if (sentado && !t.FilaDisponible(g2, fila, desde, hasta)) {
        t.RecienSoltado = true;
        g2->SetRedraw(true);
        return;
    }
    t.QuitarSeleccion(g1, false);
    const QString butacaAnterior = QString::number(it.Butaca);
    // Column 0 of the target row holds the seat number, which becomes the passenger's new seat.
    const QString butaca = sentado ? g2->Texto(fila, 0).trimmed() : QString();
    if (sentado && !t.ConfirmarCalidad(1, butacaAnterior, 2, butaca, g2))
        return;
    t.PasarItemAlLado2(indice, fila, desde, hasta, butaca, it.OrigenAnterior, it.DestinoAnterior, it.EmbarqueCarga, butaca);
}

LoteLlamadas frmServiciosAsignarMenor2::LoteReubicacion() const
{
    const TableroPasajeros& t = *Tablero;
    // The service's own key, with the class left empty, is handed to every row of the batch.
    const TableroPasajeros::ClaveServicio propio{ServicioEmpresa1, ServicioCodigo1, QString(), t.Servicio1.Fecha};
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Servicios_Revoleo_Tmp_Del"));
    for (int i = 1; i <= t.Items.Cantidad(); ++i)
        lote << TableroPasajeros::FilaLote(QStringLiteral("Servicios_AsignarMenor_Tmp_Ins"), ServicioEmpresa1, t.Items[i],
                                           &propio);
    // Goes last, after the clear call and the rows, because it applies what they have put in
    // place. The class choice travels as "1" or "0".
    lote << Llamada(QStringLiteral("Servicios_AsignarMenor_Alta"))
                .Texto(ServicioEmpresa1)
                .Texto(ServicioCodigo1)
                .FechaHora(t.Servicio1.Fecha)
                .Texto(EmpresaNuevaDistribucion)
                .Texto(NuevoChasis)
                .Texto(NuevaDistribucion)
                .Texto(Aplicacion()->Usuario)
                .Texto(ObtieneCalidadTaquilla ? QStringLiteral("1") : QStringLiteral("0"));
    return lote;
}

void frmServiciosAsignarMenor2::cmdAceptar_Click()
{
    const TableroPasajeros& t = *Tablero;
    for (int i = 1; i <= t.Items.Cantidad(); ++i) {
        // One item still under the old code is enough to refuse the save. Both codes are trimmed,
        // so padding does not hide a match.
        if (t.Items[i].CodigoServicio.trimmed() == ServicioCodigo1.trimmed()) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Debe realizar el traspaso de todos los boletos/reservas/stock"));
            return;
        }
    }
    const LoteLlamadas lote = LoteReubicacion();
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(*Aplicacion(), lote);
    // On failure the window stays open with the moves still on the board, so the user can try
    // again.
    if (!respuesta.Informar(QStringLiteral("No se pudo realizar el traspaso"))) {
        Exito = false;
        return;
    }
    FuncionesVarias::MostrarMensaje(QStringLiteral("Los cambios fueron realizados con éxito"));
    Exito = true;
    // The saved state becomes the new starting point, so these moves no longer count as unsaved
    // changes.
    Tablero->TomarCargados();
    hide();
}

bool frmServiciosAsignarMenor2::HayCambiosSinGuardar() const { return Tablero->HayMovimientos(); }

// The setting is kept in the board alone; this getter and its setter only pass it through.
bool frmServiciosAsignarMenor2::OrigenSobreButacas() const { return Tablero->OrigenSobreButacasAlPrincipio; }

void frmServiciosAsignarMenor2::SetOrigenSobreButacas(bool valor) { Tablero->OrigenSobreButacasAlPrincipio = valor; }

ZOLM_VENTANA(frmServiciosAsignarMenor2)

#include "moc_frmServiciosAsignarMenor2.cpp"
