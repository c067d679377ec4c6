/*
 * Fills a grid either from the items of a combo box or from a server query, lets the user search
 * it by typing, and keeps the accepted row's text for the caller. The constructor builds the
 * controls and connects the signals; Form_Load creates the search object that the grid's handlers
 * use, so the window must be loaded before those handlers run. The public fields have to be set
 * before loading, because Form_Load and LlenarLista read them to choose the buttons, the header
 * and the source. Accepting and cancelling both just hide the window, and cancelling leaves the
 * stored result as it was.
 */
#include "frmComboSeleccionarDeGrilla.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "FuncionesVarias.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"

namespace {
namespace frmComboSeleccionarDeGrillaInterno {
// The stretch goes in first, so both buttons stay at the right edge. The layout makes them
// children of the panel, which is why hiding the panel is enough to hide the pair.
void PonerBotones(QFrame* panel, QPushButton* aceptar, QPushButton* cancelar)
{
    auto* fila = new QHBoxLayout(panel);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addStretch();
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
}
} // namespace frmComboSeleccionarDeGrillaInterno
} // namespace

frmComboSeleccionarDeGrilla::frmComboSeleccionarDeGrilla(QWidget* padre)
    : Ventana(padre, QStringLiteral("Seleccionar"))
{
    grdGrillaASeleccionar = Control<vaSpread>("grdGrillaASeleccionar");
    grdGrillaASeleccionar->SetMaxCols(1);
    grdGrillaASeleccionar->SetMaxRows(1);
    grdGrillaASeleccionar->SetOperationMode(ModoOperacion::Fila);
    grdGrillaASeleccionar->Celdas(-1, -1, -1, -1).SetLock(true);
    grdGrillaASeleccionar->SetDisplayRowHeaders(false);
    grdGrillaASeleccionar->horizontalHeader()->setStretchLastSection(true);

    lblContenedorBusqueda = Control<QLabel>("lblContenedorBusqueda", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");

    cmdAceptarGrafico = Control<QPushButton>("cmdAceptarGrafico");
    cmdAceptarGrafico->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    cmdAceptarGrafico->setToolTip(QStringLiteral("Aceptar"));
    cmdCancelarGrafico = Control<QPushButton>("cmdCancelarGrafico");
    cmdCancelarGrafico->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cmdCancelarGrafico->setToolTip(QStringLiteral("Cancelar"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdBotonTipo = Control<QPushButton>("cmdBotonTipo");
    cmdBotonTipo->hide();   // a picture button without action
    panModoGrafico = Control<QFrame>("panModoGrafico");
    frmComboSeleccionarDeGrillaInterno::PonerBotones(panModoGrafico, cmdAceptarGrafico, cmdCancelarGrafico);
    panModoNoGrafico = Control<QFrame>("panModoNoGrafico");
    frmComboSeleccionarDeGrillaInterno::PonerBotones(panModoNoGrafico, cmdAceptar, cmdCancelar);

    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(lblContenedorBusqueda);
    busqueda->addWidget(lblBusqueda, 1);
    busqueda->addWidget(panModoGrafico);
    busqueda->addWidget(panModoNoGrafico);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(grdGrillaASeleccionar, 1);
    todo->addLayout(busqueda);
    resize(420, 360);

    for (QPushButton* b : {cmdAceptarGrafico, cmdAceptar})
        connect(b, &QPushButton::clicked, this, &frmComboSeleccionarDeGrilla::Aceptar);
    for (QPushButton* b : {cmdCancelarGrafico, cmdCancelar})
        connect(b, &QPushButton::clicked, this, &QWidget::hide);
    // Row 0 is the header: a double click at column 1, row 0 sorts by column 1, while one at
    // column 1, row 3 accepts. Aceptar reads the grid's active row, not the row given here.
    connect(grdGrillaASeleccionar, &vaSpread::DblClick, this, [this](int col, int fila) {
        if (fila == 0 && col > 0)
            m_busqueda->OrdenarFilasGrilla(col);
        else if (fila > 0)
            Aceptar();
    });
    connect(grdGrillaASeleccionar, &vaSpread::KeyPress, this,
            [this](int* codigo) { m_busqueda->ProcesarBusqueda(*codigo); });
}

frmComboSeleccionarDeGrilla::~frmComboSeleccionarDeGrilla() = default;

bool frmComboSeleccionarDeGrilla::Form_Load()
{
    // Each load starts with a new search object, so nothing of an earlier search carries over.
    m_busqueda = std::make_unique<clsGrilla>();
    grdGrillaASeleccionar->SetText(1, 0, TituloGrilla);
    m_busqueda->SetLabelBusqueda(lblBusqueda);
    m_busqueda->SetGrilla(grdGrillaASeleccionar);
    m_busqueda->SetColumnaBusqueda(1);
    m_busqueda->SetearColumnaBusqueda();
    // Exactly one of the two panels is shown, and the default button must belong to that one for
    // Enter to accept.
    panModoGrafico->setVisible(ModoGrafico);
    panModoNoGrafico->setVisible(!ModoGrafico);
    (ModoGrafico ? cmdAceptarGrafico : cmdAceptar)->setDefault(true);
    LlenarLista();
    grdGrillaASeleccionar->setFocus();
    return true;
}

void frmComboSeleccionarDeGrilla::LlenarLista()
{
    vaSpread* g = grdGrillaASeleccionar;
    // No server call in this branch. ComboABuscar is a QPointer, so a combo that was destroyed
    // reads as null and the list is simply empty. The item at index 0 lands in row 1, because row
    // 0 holds the title.
    if (!HabBuscar) {
        g->SetMaxRows(0);
        for (int i = 0; ComboABuscar && i < ComboABuscar->count(); ++i) {
            g->SetMaxRows(g->MaxRows() + 1);
            g->SetText(1, g->MaxRows(), ComboABuscar->itemText(i).trimmed());
        }
        return;
    }
    // Any TipoBusqueda other than "Interno" asks for drivers and sends Empresa even when empty.
    // "Interno" with Empresa "ZOL" calls Internos_Empresas_Get with "ZOL" and then TxtABuscar;
    // with Empresa empty it calls Internos_Get with TxtABuscar alone.
    const bool interno = TipoBusqueda == QLatin1String("Interno");
    Llamada sql = !interno ? Llamada(QStringLiteral("Conductores_Get_Empresa")).Texto(Empresa)
                  : Empresa.isEmpty() ? Llamada(QStringLiteral("Internos_Get"))
                                      : Llamada(QStringLiteral("Internos_Empresas_Get")).Texto(Empresa);
    sql.Texto(TxtABuscar);
    if (interno) {
        // The second column carries the Chasis of each bus at zero width: the user does not see
        // it, but Aceptar reads it from the chosen row.
        g->SetMaxCols(2);
        g->SetColWidth(2, 0);
    }
    ClsAplicacion* app = Aplicacion();
    const bool hay = app->ConsultarSQL(sql);
    // Emptied even when the query fails, so no rows of an earlier list remain to be accepted.
    g->SetMaxRows(0);
    for (int i = 1; hay && i <= app->cantidad(); ++i, app->MoveNext()) {
        g->SetMaxRows(i);
        g->SetText(1, i, app->Campo(QStringLiteral("Descripcion")).trimmed());
        if (interno)
            g->SetText(2, i, app->Campo(QStringLiteral("Chasis")));
    }
}

void frmComboSeleccionarDeGrilla::Aceptar()
{
    vaSpread* g = grdGrillaASeleccionar;
    // A list can have rows and still show none when the search matches nothing; in both cases the
    // window stays open and the result is untouched.
    if (g->MaxRows() == 0 || m_busqueda->PrimeraFilaVisible() == 0) {
        Plataforma::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return;
    }
    m_seleccionado = g->GetText(1, g->ActiveRow()).trimmed();
    if (TipoBusqueda == QLatin1String("Interno"))
        m_empresaChasis = g->GetText(2, g->ActiveRow()).trimmed();
    hide();
}

#include "moc_frmComboSeleccionarDeGrilla.cpp"
