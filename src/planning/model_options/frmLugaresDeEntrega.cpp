/*
 * Shows a code and description list of delivery places and lets the user choose one row. The
 * caller sets the company and asks for the load; the query then fills the two-column grid, and a
 * search strip under it works on the first column. Accepting checks the active row and only hides
 * the window, so the caller can still read the choice from the grid. Any close without acceptance
 * writes the cancel value into Accion, which the caller reads afterwards.
 */
#include "frmLugaresDeEntrega.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/ListaCatalogo.h"
#include "ui/RegistroVentanas.h"
#include "ui/clsGrilla.h"

frmLugaresDeEntrega::frmLugaresDeEntrega(QWidget* padre) : Ventana(padre, QStringLiteral("Seleccionar Lugar de Entrega"))
{
    grd = Control<vaSpread>("grd");
    grd->SetOperationMode(ModoOperacion::Fila);
    grd->setMinimumSize(420, 320);
    panBusqueda = Control<QFrame>("panBusqueda");
    panBusqueda->setFrameShape(QFrame::StyledPanel);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    auto* titulo = new QLabel(QStringLiteral("Búsqueda:"), panBusqueda);
    m_lista = std::make_unique<ListaCatalogo>(this, ListaCatalogo::Controles{.Grilla = grd, .Busqueda = lblBusqueda,
                                                                              .TituloBusqueda = titulo});

    namespace F = Formulario;
    F::Poner(panBusqueda, F::Fila({titulo, F::Control(lblBusqueda).Estira(1)}).Margenes(4));
    F::Poner(this, F::Columna({F::Control(grd).Estira(1), panBusqueda,
                               F::Botones({cmdCopiarAlPortapapeles}, {cmdAceptar, cmdCancelar})}));
    resize(480, 440);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmLugaresDeEntrega::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this, [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grd, false); });
    NoSonCambios({this});
}

// Defined here and not in the header, because the unique_ptr needs the complete ListaCatalogo to
// destroy it and the header only declares its name.
frmLugaresDeEntrega::~frmLugaresDeEntrega() = default;

// Fixes which column holds the code and which the description; CargarGrilla fills by these two
// numbers. Row 0 is the heading row.
bool frmLugaresDeEntrega::Form_Load()
{
    m_lista->PrepararBusqueda(1);
    m_lColCodigo = 1;
    m_lColDescripcion = 2;
    grd->SetMaxCols(2);
    grd->SetText(m_lColCodigo, 0, QStringLiteral("Código"));
    grd->SetText(m_lColDescripcion, 0, QStringLiteral("Descripción"));
    grd->SetColWidth(m_lColDescripcion, 22);
    return true;
}

// Empties the grid before asking, so a failed query leaves an empty list and not the rows of the
// company before.
void frmLugaresDeEntrega::CargarGrilla()
{
    ClsAplicacion* app = Aplicacion();
    grd->SetMaxRows(0);
    // Two companies travel in this call: first the one the caller set, later the application's
    // own. They are separate values and must not be swapped.
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Agencias_Empresas_Cb5"))
                               .Texto(Empresa)
                               .Texto(QString())
                               .Texto(QStringLiteral("0"))
                               .Texto(QString())
                               .Texto(app->Empresa)
                               .Texto(app->Legajo)))
        return;
    // Drawing stays off while the rows, locks and widths are set, so the grid repaints once.
    grd->SetReDraw(false);
    grd->SetMaxRows(app->cantidad());
    app->MoveFirst();
    for (int fila = 1; fila <= app->cantidad(); ++fila, app->MoveNext()) {
        grd->SetText(m_lColCodigo, fila, app->Campo(QStringLiteral("Codigo")));
        grd->SetText(m_lColDescripcion, fila, app->Campo(QStringLiteral("Descripcion")));
    }
    grd->Celdas(1, 1, grd->MaxCols(), grd->MaxRows()).SetLock(true);
    // Widths follow the longest text but keep a floor: a description 30 wide gets 30, one 10 wide
    // still gets 22.
    grd->SetColWidth(m_lColCodigo, std::max(6.0, grd->MaxTextColWidth(m_lColCodigo)));
    grd->SetColWidth(m_lColDescripcion, std::max(22.0, grd->MaxTextColWidth(m_lColDescripcion)));
    grd->SetReDraw(true);
    grd->SetActiveCell(1, 1);
}

// Refuses when there is no usable row: an empty list, or an active row that is hidden and which
// the user therefore can't see as chosen.
void frmLugaresDeEntrega::Aceptar()
{
    const int fila = grd->ActiveRow();
    if (fila < 1 || fila > grd->MaxRows() || grd->RowHidden(fila)) {
        Plataforma::MsgBox(QStringLiteral("No se ha elegido ningún Item"), vb::vbInformation, windowTitle());
        return;
    }
    // Set before hiding, so that when the hidden window is closed later closeEvent leaves Accion
    // as the caller put it.
    m_aceptado = true;
    hide();
}

// Closed without a choice, by "&Cancelar" or by its frame, it is cancelled.
void frmLugaresDeEntrega::closeEvent(QCloseEvent* evento)
{
    if (!m_aceptado)
        Accion = 1;
    Ventana::closeEvent(evento);
}

ZOLM_VENTANA(frmLugaresDeEntrega)

#include "moc_frmLugaresDeEntrega.cpp"
