/*
 * Shows the application object's current answer as a one-column list and copies the chosen row
 * into public members. Loading walks that answer from its current row to the end, so the caller
 * must open the window right after its query and before running another. Accepting, by button or
 * double click, fills the members and hides the window, which leaves them readable until the
 * caller unloads it.
 */
#include "frmSeleccionaPersonalGrilla.h"

#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"

frmSeleccionaPersonalGrilla::frmSeleccionaPersonalGrilla(QWidget* padre)
    : Ventana(padre, QStringLiteral("Seleccionar Personal"), QString())
{
    grdGrillaASeleccionar = Control<vaSpread>("grdGrillaASeleccionar");
    grdGrillaASeleccionar->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAceptarGrafico = Control<QPushButton>("cmdAceptarGrafico", QStringLiteral("&Aceptar"));
    cmdCancelarGrafico = Control<QPushButton>("cmdCancelarGrafico", QStringLiteral("&Cancelar"));
    Lista = new ListaCatalogo(this, {.Grilla = grdGrillaASeleccionar, .Busqueda = lblBusqueda, .Comandos = {cmdAceptarGrafico},
                                     .Volver = cmdCancelarGrafico});
    namespace F = Formulario;
    F::Poner(this, Lista->Capa());
    resize(460, 380);
    connect(cmdAceptarGrafico, &QPushButton::clicked, this, &frmSeleccionaPersonalGrilla::Aceptar);
    connect(grdGrillaASeleccionar, &vaSpread::DblClick, this, [this](int, int fila) {
        // Row 0 holds the heading, so a double click there must not accept.
        if (fila > 0)
            Aceptar();
    });
    // A choice for the caller: the row picked is its answer, not work to keep.
    NoSonCambios({grdGrillaASeleccionar});
}

frmSeleccionaPersonalGrilla::~frmSeleccionaPersonalGrilla() = default;

bool frmSeleccionaPersonalGrilla::Form_Load()
{
    vaSpread* g = grdGrillaASeleccionar;
    g->SetMaxRows(0);
    g->SetMaxCols(5);
    g->SetText(3, 0, QStringLiteral("Personal"));
    // Only the description is visible; the hidden columns carry the id, file number, name and
    // company that Aceptar reads back by position.
    for (int c : {1, 2, 4, 5})
        g->SetColHidden(c, true);
    Lista->PrepararBusqueda(3);
    ClsAplicacion& app = *Aplicacion();
    // The order here fixes the grid columns: column 3 takes entry 2, "Descripcion". Moving a name
    // also means changing the numbers in Aceptar.
    const char* columnas[] = {"id", "codigo", "Descripcion", "Nombre", "Empresa"};
    const int filas = app.cantidad();
    g->SetMaxRows(filas);
    for (int fila = 1; fila <= filas; ++fila, app.MoveNext())
        for (int c = 1; c <= 5; ++c)
            g->SetText(c, fila, app.Campo(QLatin1String(columnas[c - 1])).trimmed());
    // Measured after the fill, with 40 as the minimum: a widest text of 31 gives 40, one of 52
    // gives 52.
    g->SetColWidth(3, std::max(40.0, g->MaxTextColWidth(3)));
    // With no rows there is no cell to lock or activate.
    if (filas > 0) {
        g->Celdas(1, 1, 5, filas).SetLock(true);
        g->SetActiveCell(3, 1);
    }
    return true;
}

void frmSeleccionaPersonalGrilla::Aceptar()
{
    vaSpread* g = grdGrillaASeleccionar;
    const int fila = g->ActiveRow();
    if (g->MaxRows() < 1 || fila < 1) {
        Plataforma::MsgBox(QStringLiteral("No hay ninguna fila seleccionada"), vb::vbCritical, QStringLiteral("Atención"), this);
        return;
    }
    Id = g->GetText(1, fila);
    Legajo = g->GetText(2, fila);
    Descripcion = g->GetText(3, fila);
    Nombre = g->GetText(4, fila);
    EmpresaLegajo = g->GetText(5, fila);
    hide();
}

ZOLM_VENTANA(frmSeleccionaPersonalGrilla)

#include "moc_frmSeleccionaPersonalGrilla.cpp"
