/*
 * Lists a company's buses, narrowed by traffic head or not, and hands the active one to
 * frmMicrosSeleccionarServicios. Design prepares the combo, the permission and an empty grid;
 * Buscar fills the grid; SeleccionarUnidad copies the row's values across and hides this window
 * while the other runs modally. The combo and the "Todas" box describe one choice, so their
 * handlers set one from the other with signals blocked. The services window is a single shared
 * instance, unloaded when this window closes or is destroyed.
 */
#include "frmMicrosSeleccionar.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Unidades.h"
#include "frmMicrosSeleccionarServicios.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmMicrosSeleccionarInterno {

const QString kSinUnidad = QStringLiteral("No hay ninguna unidad seleccionada");

} // namespace frmMicrosSeleccionarInterno
} // namespace

frmMicrosSeleccionar::frmMicrosSeleccionar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Asignación Múltiple de Unidades"))
{
    auto* lblTituloEmpresa = Control<QLabel>("lblTituloEmpresa", QStringLiteral("Empresa"));
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblEmpresa->setFrameShape(QFrame::StyledPanel);
    lblEmpresa->setMinimumWidth(220);
    cboCabeceraTrafico = Control<CuadroCombo>("cboCabeceraTrafico");
    cboCabeceraTrafico->setMinimumContentsLength(26);
    auto* lblCabecera = Control<QLabel>("lblCabecera", QStringLiteral("Cabecera de &Tráfico"));
    lblCabecera->setBuddy(cboCabeceraTrafico);
    chkCabeceraTraficoTodas = Control<QCheckBox>("chkCabeceraTraficoTodas", QStringLiteral("Todas"));
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));

    grdUnidades = Control<vaSpread>("grdUnidades");
    // No rows and no columns until a search brings them.
    grdUnidades->SetMaxRows(0);
    grdUnidades->SetMaxCols(0);
    auto* lblTituloBusqueda = Control<QLabel>("lblTituloBusqueda", QStringLiteral("Búsqueda:"));
    lblBusqueda = Control<QLabel>("lblBusqueda");
    lblCantUnidades = Control<QLabel>("lblCantUnidades");

    cmdSiguiente = Control<QPushButton>("cmdSiguiente", QStringLiteral("&Siguiente"));
    cmdVerPlano = Control<QPushButton>("cmdVerPlano", QStringLiteral("Consultar &Plano"));
    cmdCopiarAlPortapapeles =
        Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cerrar"));
    fraMensajes = Control<QFrame>("fraMensajes");
    fraMensajes->setFrameShape(QFrame::StyledPanel);
    lblMensajes = Control<QLabel>("lblMensajes");
    lblMensajes->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); font-weight: bold;"));

    // Layout: the company and the traffic head, the buses with their count,
    // the commands and the messages.
    auto* filtros = new QHBoxLayout;
    filtros->addWidget(lblTituloEmpresa);
    filtros->addWidget(lblEmpresa);
    filtros->addSpacing(12);
    filtros->addWidget(lblCabecera);
    filtros->addWidget(cboCabeceraTrafico, 1);
    filtros->addWidget(chkCabeceraTraficoTodas);
    filtros->addStretch();
    filtros->addWidget(cmdBuscar);
    auto* pie = new QHBoxLayout;
    pie->addWidget(lblTituloBusqueda);
    pie->addWidget(lblBusqueda, 1);
    pie->addWidget(lblCantUnidades);
    pie->addWidget(cmdCopiarAlPortapapeles);
    auto* acciones = new QHBoxLayout;
    acciones->addStretch();
    acciones->addWidget(cmdSiguiente);
    acciones->addStretch();
    acciones->addWidget(cmdVerPlano);
    acciones->addWidget(cmdCancelar);
    auto* mensajes = new QHBoxLayout(fraMensajes);
    mensajes->addWidget(new QLabel(QStringLiteral("Mensajes"), fraMensajes));
    mensajes->addWidget(lblMensajes, 1);
    Unidades::ReservarLugar(fraMensajes);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filtros);
    todo->addWidget(grdUnidades, 1);
    todo->addLayout(pie);
    todo->addLayout(acciones);
    todo->addWidget(fraMensajes);
    // At 15 twips per pixel, the figure for 96 dpi, this is 920 by 537 pixels.
    resize(FuncionesVarias::TwipsAPixeles(13800, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(8055, this, Qt::Vertical));
    setMinimumSize(640, 400);

    connect(chkCabeceraTraficoTodas, &QCheckBox::toggled, this, &frmMicrosSeleccionar::TodasCambiada);
    // activated fires only when the user picks an entry, so the setCurrentIndex calls in this
    // class do not run CabeceraElegida.
    connect(cboCabeceraTrafico, qOverload<int>(&QComboBox::activated), this, &frmMicrosSeleccionar::CabeceraElegida);
    // Validation gets the combo itself, and a change it made to the text would raise
    // editTextChanged again; the block prevents that loop.
    connect(cboCabeceraTrafico, &QComboBox::editTextChanged, this, [this] {
        const QSignalBlocker bloqueo(cboCabeceraTrafico);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cboCabeceraTrafico);
    });
    connect(cboCabeceraTrafico, &CuadroCombo::KeyDown, this, [this](int* codigo, int) {
        if (*codigo == 13)
            FuncionesVarias::ComboBuscarTexto(cboCabeceraTrafico);
    });
    connect(cboCabeceraTrafico, &CuadroCombo::LostFocus, this, &frmMicrosSeleccionar::CabeceraAbandonada);
    connect(cmdBuscar, &QPushButton::clicked, this, &frmMicrosSeleccionar::Buscar);

    // The hook refreshes the count after the search has acted on the grid, so the label follows
    // it.
    m_busqueda.Enlazar(grdUnidades, {.Despues = [this] {
                           Unidades::MostrarCantidad(lblCantUnidades, grdUnidades, QStringLiteral("Unidades"));
                       }});
    // Enter picks the active bus. The code is zeroed first because SeleccionarUnidad does not
    // return until the services window is done.
    connect(grdUnidades, &vaSpread::KeyPress, this, [this](int* codigo) {
        if (*codigo == 13) {
            *codigo = 0;
            SeleccionarUnidad();
        }
    });
    // A double click on the header, row 0, picks nothing.
    connect(grdUnidades, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0)
            SeleccionarUnidad();
    });
    connect(cmdSiguiente, &QPushButton::clicked, this, [this] {
        grdUnidades->setFocus();
        SeleccionarUnidad();
    });
    connect(cmdVerPlano, &QPushButton::clicked, this, &frmMicrosSeleccionar::VerPlano);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdUnidades, false); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    NoSonCambios({this});
}

// Covers destruction without a close event; closeEvent does the same work. SeleccionarUnidad
// leaves a pointer to this window in Primera, so the services window goes first. HayInstancia is
// asked beforehand so that one never opened is not fetched just to be unloaded.
frmMicrosSeleccionar::~frmMicrosSeleccionar()
{
    // The pair ends with this window.
    if (Ventana::HayInstancia<frmMicrosSeleccionarServicios>()) {
        auto* servicios = Ventana::Instancia<frmMicrosSeleccionarServicios>();
        servicios->CerrarForm = true;
        servicios->Descargar();
    }
}

// Ties the search to the grid and its label, starting on column 1, and begins with every head
// selected.
bool frmMicrosSeleccionar::Form_Load()
{
    m_busqueda.SetGrilla(grdUnidades);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(1);
    {
        // Blocked so that ticking the box does not run TodasCambiada during the load.
        const QSignalBlocker bloqueo(chkCabeceraTraficoTodas);
        chkCabeceraTraficoTodas->setChecked(true);
    }
    // A message set before the load is lost here; to be shown it must be set afterwards, for
    // showEvent to read.
    MensajeAsignados.clear();
    return true;
}

// Needs Empresa and Legajo set beforehand. It returns false, with nothing prepared, if the window
// cannot load; otherwise it leaves both windows of the pair without rows.
bool frmMicrosSeleccionar::Design()
{
    if (!Cargar())
        return false;
    ClsAplicacion& app = *Aplicacion();
    {
        // Filling the combo and then blanking it would otherwise raise editTextChanged and
        // validate a half-loaded list.
        const QSignalBlocker bloqueo(cboCabeceraTrafico);
        app.CargarControlesMR(this, Llamada(QStringLiteral("frmMicrosSeleccionar_Design3")).Texto(Empresa).Texto(Legajo),
                              true);
        cboCabeceraTrafico->setCurrentIndex(-1);
        cboCabeceraTrafico->setEditText(QString());
    }
    lblEmpresa->setText(Empresa);
    // Denied unless proved: only a query that succeeds and returns "1" in RET grants it. The query
    // asks about the application's own Empresa and Legajo, not the fields of this window used just
    // above.
    m_permisoSolapadas = false;
    if (app.ConsultarSQL(Llamada(QStringLiteral("GetPermisoAsignarUnidadesSolapadas_Existe"))
                             .Texto(app.Empresa)
                             .Texto(app.Legajo)))
        m_permisoSolapadas = app.Campo(QStringLiteral("RET")).trimmed() == QLatin1String("1");
    grdUnidades->SetMaxRows(0);
    grdUnidades->SetMaxCols(0);
    Unidades::MostrarCantidad(lblCantUnidades, grdUnidades, QStringLiteral("Unidades"));
    // Rows left in the services window belong to an earlier bus, so they go too, but only if that
    // window exists.
    if (Ventana::HayInstancia<frmMicrosSeleccionarServicios>())
        Ventana::Instancia<frmMicrosSeleccionarServicios>()->VaciarGrilla();
    return true;
}

// The message is read again at each show, so a text set while this window was hidden appears when
// SeleccionarUnidad shows it again. With no text the whole frame is hidden.
void frmMicrosSeleccionar::showEvent(QShowEvent* evento)
{
    Ventana::showEvent(evento);
    lblMensajes->setText(MensajeAsignados);
    fraMensajes->setVisible(!MensajeAsignados.isEmpty());
}

// A refusal from PuedeSalir stops the close before anything is cleared. Otherwise the message is
// dropped, so a later show does not repeat it, and the services window is unloaded before the base
// class finishes.
void frmMicrosSeleccionar::closeEvent(QCloseEvent* evento)
{
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    MensajeAsignados.clear();
    if (Ventana::HayInstancia<frmMicrosSeleccionarServicios>()) {
        auto* servicios = Ventana::Instancia<frmMicrosSeleccionarServicios>();
        servicios->CerrarForm = true;
        servicios->Descargar();
    }
    Ventana::closeEvent(evento);
}

// Drops the rows but keeps the columns, unlike Design, which removes both.
void frmMicrosSeleccionar::VaciarGrilla() { grdUnidades->SetMaxRows(0); }

// Ticking the box blanks the combo. Unticking it with a blank combo picks the first entry, so a
// list of three heads gives the first one and puts the focus there. An empty list, or a text that
// fails validation, leaves the combo blank.
void frmMicrosSeleccionar::TodasCambiada()
{
    const QSignalBlocker bloqueo(cboCabeceraTrafico);
    if (chkCabeceraTraficoTodas->isChecked()) {
        cboCabeceraTrafico->setEditText(QString());
        return;
    }
    if (cboCabeceraTrafico->currentText().isEmpty() && cboCabeceraTrafico->count() > 0)
        cboCabeceraTrafico->setCurrentIndex(0);
    if (cboCabeceraTrafico->count() == 0 || !FuncionesVarias::ComboValidarCodigoOpcional(false, cboCabeceraTrafico))
        cboCabeceraTrafico->setEditText(QString());
    // Focus moves only to a visible combo that holds a head.
    if (!cboCabeceraTrafico->currentText().isEmpty() && cboCabeceraTrafico->isVisible())
        cboCabeceraTrafico->setFocus();
}

void frmMicrosSeleccionar::CabeceraElegida()
{
    // The rows listed belong to the previous head, so they go before the new one is checked.
    VaciarGrilla();
    bool valida = false;
    {
        const QSignalBlocker bloqueo(cboCabeceraTrafico);
        valida = FuncionesVarias::ComboValidarCodigoOpcional(false, cboCabeceraTrafico)
                 && !cboCabeceraTrafico->currentText().isEmpty();
        if (!valida)
            cboCabeceraTrafico->setEditText(QString());
    }
    // The box becomes the opposite of the result: a valid head unticks it, a blank or invalid one
    // ticks it. Blocking toggled keeps TodasCambiada from changing the combo in turn.
    const QSignalBlocker bloqueo(chkCabeceraTraficoTodas);
    chkCabeceraTraficoTodas->setChecked(!valida);
}

// Runs when the combo loses focus and falls back to every head if its text is blank or not valid.
// By then focusWidget is the control that took the focus, so going to the close button skips the
// check and its clearing.
void frmMicrosSeleccionar::CabeceraAbandonada()
{
    // An empty combo with "Todas" is the search over every head: nothing to undo.
    if (QApplication::focusWidget() == cmdCancelar
        || (cboCabeceraTrafico->currentText().isEmpty() && chkCabeceraTraficoTodas->isChecked()))
        return;
    bool valida = false;
    {
        const QSignalBlocker bloqueo(cboCabeceraTrafico);
        // Blank text is ruled out first because here it counts as no head, whatever the validation
        // would say of it.
        valida = !cboCabeceraTrafico->currentText().isEmpty()
                 && FuncionesVarias::ComboValidarCodigoOpcional(false, cboCabeceraTrafico);
    }
    if (valida)
        return;
    // The search text and the rows go together, so no filter from the old list remains over an
    // empty grid.
    m_busqueda.SetTextoBusqueda(QString());
    VaciarGrilla();
    {
        const QSignalBlocker bloqueo(cboCabeceraTrafico);
        cboCabeceraTrafico->setEditText(QString());
    }
    const QSignalBlocker bloqueo(chkCabeceraTraficoTodas);
    chkCabeceraTraficoTodas->setChecked(true);
}

// With "Todas" ticked an empty head is sent, whatever the combo holds. The icons need the freshly
// loaded values, so they are set right after the load, and the count comes last.
void frmMicrosSeleccionar::Buscar()
{
    const QString cabecera = chkCabeceraTraficoTodas->isChecked() ? QString() : cboCabeceraTrafico->currentText();
    Aplicacion()->CargarSQL(grdUnidades,
                                   Llamada(QStringLiteral("Unidades_Asignacion_Multiple_Grilla"))
                                       .Texto(lblEmpresa->text())
                                       .Texto(cabecera),
                                   false, true);
    MarcarIconos();
    m_busqueda.SetearColumnaBusqueda();
    Unidades::MostrarCantidad(lblCantUnidades, grdUnidades, QStringLiteral("Unidades"));
}

// Turns the codes in the "Tec" and "Seg" columns into pictures, with redraw off until all cells
// are done. A column not in the result, or a grid with no rows, is skipped.
void frmMicrosSeleccionar::MarcarIconos()
{
    vaSpread* g = grdUnidades;
    g->SetReDraw(false);
    // The order of the pictures matters: indice below is a position in this array.
    const struct {
        const char* columna;
        const QPixmap* imagenes[3];
    } marcas[] = {{"Tec", {&Marcas.Vacia, &Marcas.Tecnica, &Marcas.TecnicaVencida}},
                  {"Seg", {&Marcas.Vacia, &Marcas.Seguro, &Marcas.SeguroVencido}}};
    for (const auto& marca : marcas) {
        QString nombre = QLatin1String(marca.columna);
        const int col = FuncionesVarias::GrillaBuscarColumna(g, nombre);
        if (col < 1 || g->MaxRows() < 1)
            continue;
        Unidades::ColumnaDeImagenes(g, col);
        for (int fila = 1; fila <= g->MaxRows(); ++fila) {
            const QString valor = g->GetText(col, fila).trimmed();
            // "1" gives the second picture and "2" the third; any other text, blank included,
            // gives position 0, the empty picture.
            const int indice = valor == QLatin1String("1") ? 1 : valor == QLatin1String("2") ? 2 : 0;
            g->Celda(col, fila).SetTypePictPicture(*marca.imagenes[indice]);
        }
    }
    QString butacas = QStringLiteral("But");
    if (const int col = FuncionesVarias::GrillaBuscarColumna(g, butacas); col > 0 && g->MaxRows() > 0)
        g->Celdas(col, 1, col, g->MaxRows()).SetTypeHAlign(AlineacionH::Centro);
    g->SetReDraw(true);
}

// Reads a cell of the active row by column name, so callers first check that there is a row to
// read.
QString frmMicrosSeleccionar::Columna(const char* nombre) const
{
    return Unidades::Celda(grdUnidades, QLatin1String(nombre), grdUnidades->ActiveRow());
}

// Passes the active bus to the services window, runs it modally, then either closes this window or
// shows it again.
void frmMicrosSeleccionar::SeleccionarUnidad()
{
    // The bus handed over is the one the user sees as active.
    const int fila = grdUnidades->ActiveRow();
    // The active row can be one that is hidden, and a bus the user cannot see must not be
    // assigned, so it is refused like an empty grid.
    if (grdUnidades->MaxRows() < 1 || fila < 1 || fila > grdUnidades->MaxRows() || grdUnidades->RowHidden(fila)) {
        Plataforma::MsgBox(frmMicrosSeleccionarInterno::kSinUnidad, vb::vbCritical, QStringLiteral("Atención"));
        return;
    }
    // The instance may still hold the previous bus, so all the fields are written again before
    // CargarDatos is called.
    auto* servicios = Ventana::Instancia<frmMicrosSeleccionarServicios>();
    servicios->Primera = this;
    servicios->Empresa = lblEmpresa->text();
    servicios->CabeceraTrafico = cboCabeceraTrafico->currentText();
    servicios->Distribucion = Columna("Distribucion");
    servicios->Interno = Columna("IntNro");
    servicios->NroChasis = Columna("ChaNro");
    servicios->Dominio = Columna("Dominio");
    servicios->VtoSeguro = Columna("VtoSeg");
    servicios->VtoTecnica = Columna("VtoTec");
    servicios->UnidadId = Columna("UnidadId");
    servicios->PermisoAsignarUnidadesSolapadas = m_permisoSolapadas;
    servicios->FechaDesde = FechaDesde;
    servicios->FechaHasta = FechaHasta;
    servicios->CargarDatos();

    // Hidden while the services window is shown: its own show goes on when
    // it shows again, and ends when it closes (hidden as it is).
    Plataforma::OcultarSinTerminar(this);
    // Reset before each run, since a true left from an earlier one would close this window as soon
    // as the services window returned.
    servicios->CerrarPar = false;
    Plataforma::MostrarModal(servicios);
    // Closing goes through closeEvent, which unloads the services window. In the other case show()
    // brings the list back and showEvent refreshes the message.
    if (servicios->CerrarPar) {
        close();
        return;
    }
    show();
}

void frmMicrosSeleccionar::VerPlano()
{
    // With no rows, or none left visible by the search, there is no bus whose plan could be shown.
    if (grdUnidades->MaxRows() < 1 || !m_busqueda.HayFilasVisibles()) {
        FuncionesVarias::MostrarMensaje(frmMicrosSeleccionarInterno::kSinUnidad);
        return;
    }
    // The viewer reads a company code; the label holds the combo text.
    Unidades::MostrarPlanoElegido(this, CuadroCombo::CodigoDe(lblEmpresa->text().trimmed()), Columna("Distribucion"));
}

ZOLM_VENTANA(frmMicrosSeleccionar)

#include "moc_frmMicrosSeleccionar.cpp"
