/*
 * Lists services in a grid, writes one points value into the selected rows, and saves the whole
 * list as a single batch. Form_Load finds each column by its heading, and the other methods read
 * cells through those positions. Aplicar changes the grid and marks the window as changed; Aceptar
 * looks at that mark to decide between saving and just closing. On each way out the caller's Exito
 * is set before the window unloads, and it is true only after the server has accepted the batch.
 */
#include "frmServiciosPuntosAdicionales.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "frmPuntosAdicionalesHistorico.h"
#include "platform/Modal.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosPuntosAdicionalesInterno {

// Headings in the same order as the Columna enum, which indexes this array: Puntos finds
// "PuntosAdicionales" and EmpresaFila finds "Empresa". A column added to one must be added to the
// other at the same place.
const char* const kEncabezados[] = {"Codigo", "Fecha", "Hora", "Ori", "Des", "PuntosAdicionales", "Empresa"};

} // namespace frmServiciosPuntosAdicionalesInterno
} // namespace

frmServiciosPuntosAdicionales::frmServiciosPuntosAdicionales(QWidget* padre)
    : Ventana(padre, QStringLiteral("Puntos Adicionales para Pasajeros Frecuentes"))
{
    lblTitulo = Control<QLabel>("lblTitulo", QStringLiteral("Puntos Adicionales para Pasajeros Frecuentes"));
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);
    fpPuntosAdicionales = Control<fpLongInteger>("fpPuntosAdicionales");
    fpPuntosAdicionales->SetMiles(false);
    // The same 0 to 32000 range is set on the grid's points cells in Form_Load, so change both
    // together.
    fpPuntosAdicionales->SetRango(0, 32000);
    fpPuntosAdicionales->setMaximumWidth(90);
    cmdAplicar = Control<QPushButton>("cmdAplicar", QStringLiteral("A&plicar"));
    grdPrincipal = Control<vaSpread>("grdPrincipal");
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdHistorico = Control<QPushButton>("cmdHistorico", QStringLiteral("&Historico"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    auto* panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({"Búsqueda:", F::Control(lblBusqueda).Estira(1), cmdCopiarAlPortapapeles}).Margenes(4));
    F::Poner(this, F::Columna({
                       F::Fila({lblTitulo, F::Estirar(), "Puntos", fpPuntosAdicionales, cmdAplicar}),
                       F::Control(grdPrincipal).Estira(1),
                       panBusqueda,
                       F::Botones({cmdHistorico}, {cmdAceptar, cmdCancelar}),
                   }));
    resize(860, 560);

    connect(cmdAplicar, &QPushButton::clicked, this, &frmServiciosPuntosAdicionales::Aplicar);
    connect(cmdHistorico, &QPushButton::clicked, this, &frmServiciosPuntosAdicionales::Historico);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosPuntosAdicionales::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmServiciosPuntosAdicionales::Cancelar);
    // The points applied to the services are the work; the value and the selection make them.
    Opciones.AlSalirConCambios = SinAceptar();
    NoSonCambios({this});
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdPrincipal, false); });
    m_busqueda.Enlazar(grdPrincipal);
}

bool frmServiciosPuntosAdicionales::Form_Load()
{
    namespace I = frmServiciosPuntosAdicionalesInterno;
    // Loading starts with no pending changes, so Aceptar without an edit closes without saving.
    CambiosGuardados();
    vaSpread* g = grdPrincipal;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Aplicacion()->CargarSQL(g, Llamada(QStringLiteral("frmServiciosPuntosAdicionales_Design")), false, true);
    g->SetReDraw(true);
    for (int c = 0; c < CantidadColumnas; ++c) {
        QString nombre = QLatin1String(I::kEncabezados[c]);
        // Positions are looked up after the load because the headings arrive with the data. The
        // rest of the code treats a position below 1 as a column the list does not have.
        m_col[c] = FuncionesVarias::GrillaBuscarColumna(g, nombre);
    }
    g->SetSelectBlockOptions(0);
    g->SetOperationMode(ModoOperacion::SeleccionExtendida);
    const int filas = g->MaxRows();
    if (filas > 0) {
        if (m_col[Puntos] > 0)
            g->Celdas(m_col[Puntos], 1, m_col[Puntos], filas)
                .SetCellType(TipoCelda::Entero)
                .SetTypeFloatMin(0)
                .SetTypeFloatMax(32000)
                .SetTypeHAlign(AlineacionH::Derecha);
        ComunPrecios::PintarServicios(g, m_col[Codigo], m_col[Hora], m_col[Ori], m_col[Des], palette().color(QPalette::Light));
    }
    QApplication::restoreOverrideCursor();
    m_busqueda.SetGrilla(g);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(1);
    fpPuntosAdicionales->clear();
    return true;
}

// A column missing from the list reads as empty text, so callers need no check of their own.
QString frmServiciosPuntosAdicionales::Texto(Columna c, int fila) const
{
    return m_col[c] > 0 ? grdPrincipal->GetText(m_col[c], fila) : QString();
}

// Joins the row's date and hour in the month-first form that both the save call and the history
// window take.
QString frmServiciosPuntosAdicionales::Salida(int fila) const
{
    return ComunPrecios::SalidaMesPrimero(Texto(Fecha, fila), Texto(Hora, fila));
}

QString frmServiciosPuntosAdicionales::EmpresaDe(int fila) const
{
    const QString propia = Texto(EmpresaFila, fila).trimmed();
    return propia.isEmpty() ? Empresa : propia;
}

// Writes the typed value into the selected rows of the grid; nothing reaches the server until
// Grabar. An empty value or a list without the points column ends it silently.
void frmServiciosPuntosAdicionales::Aplicar()
{
    MarcarCambio();
    vaSpread* g = grdPrincipal;
    if (g->SelModeSelCount() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para poder Aplicar"));
        return;
    }
    if (fpPuntosAdicionales->text().trimmed().isEmpty() || m_col[Puntos] < 1)
        return;
    const QString puntos = QString::number(fpPuntosAdicionales->Valor());
    // Rows hidden in the grid are skipped even when they are part of the selection, so the user
    // changes only what is on view.
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        if (g->FilaSeleccionada(fila) && !g->RowHidden(fila))
            g->SetText(m_col[Puntos], fila, puntos);
}

// Opens the history of exactly one service; none or several selected gives the message instead.
void frmServiciosPuntosAdicionales::Historico()
{
    vaSpread* g = grdPrincipal;
    if (g->SelModeSelCount() != 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para ver el historial de cambios"));
        return;
    }
    int elegida = 0;
    for (int fila = 1; fila <= g->MaxRows() && elegida == 0; ++fila)
        if (g->FilaSeleccionada(fila) && !g->RowHidden(fila))
            elegida = fila;
    // The single selected row may be a hidden one, which the loop passes over, so the count alone
    // does not prove that a row was found.
    if (elegida == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar algún servicio para ver el historial de cambios"));
        return;
    }
    frmPuntosAdicionalesHistorico historial(this);
    // The window's inputs are set before it is shown, since its Form_Load reads them.
    historial.Set_ServicioFecha = Salida(elegida);
    historial.EmpresaServicio = EmpresaDe(elegida);
    historial.CodigoServicio = Texto(Codigo, elegida);
    Plataforma::MostrarModal(&historial);
}

// With nothing changed there is nothing to send, so the caller is told false and the window
// closes.
void frmServiciosPuntosAdicionales::Aceptar()
{
    if (HayCambiosSinGuardar())
        return Grabar();
    FijarExito(false);
    Descargar();
}

// Sends one call per row, hidden and untouched rows included, so the grid's current text is what
// gets stored for the whole list. An empty list sends nothing and counts as success.
void frmServiciosPuntosAdicionales::Grabar()
{
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdPrincipal;
    LoteLlamadas lote;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        lote << Llamada(QStringLiteral("Servicios_PuntosAdicionales_Modificar"))
                    .Texto(EmpresaDe(fila))
                    .Texto(Texto(Codigo, fila))
                    .Texto(Salida(fila))
                    .Texto(Texto(Puntos, fila))
                    .Texto(app.Usuario);
    if (!lote.Vacio()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QList<RespuestaGrabacion> respuestas = RespuestaGrabacion::GrabarLote(app, lote);
        // The wait cursor is taken off before any message appears, and before the early returns
        // that would otherwise leave it on.
        QApplication::restoreOverrideCursor();
        // A save the server did not take keeps the window open, the board told of no change.
        if (respuestas.size() != lote.Cantidad()) {
            FijarExito(false);
            if (!respuestas.isEmpty())
                FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudieron grabar los puntos adicionales"));
            return;
        }
        // A complete set of answers can still hold a refusal; the first one is reported and the
        // window stays open with the edits in the grid.
        if (const RespuestaGrabacion* rechazada = RespuestaGrabacion::PrimeraRechazada(respuestas)) {
            FijarExito(false);
            rechazada->Informar(QStringLiteral("No se pudieron grabar los puntos adicionales"));
            return;
        }
    }
    FijarExito(true);
    Descargar();
}

void frmServiciosPuntosAdicionales::Cancelar()
{
    // When PuedeSalir says no, the window stays and Exito is left as it was.
    if (!PuedeSalir())
        return;
    FijarExito(false);
    Descargar();
}

// Does nothing when the window has no caller, so it can be called on any way out.
void frmServiciosPuntosAdicionales::FijarExito(bool exito)
{
    if (Ventana* tablero = Llamador())
        tablero->Fijar("Exito", exito);
}

ZOLM_VENTANA(frmServiciosPuntosAdicionales)

#include "moc_frmServiciosPuntosAdicionales.cpp"
