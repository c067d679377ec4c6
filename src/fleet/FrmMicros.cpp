/*
 * Lists a company's buses in a grid and opens the dialogs that work on the chosen bus or on the
 * whole company. Choosing a company reloads the bus numbers and empties the grid; BuscarMicros
 * then fills it, filtered either by one bus number or by one of three options, never by both. The
 * actions on a row read its cells from the grid by column title, after checking that a row is
 * chosen. Buttons and popup entries lead to the same methods, and HabilitarMenu keeps the entries
 * in step with the last search and with the enabled state of their buttons.
 */
#include "FrmMicros.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "Unidades.h"
#include "frmAsignarCabecera.h"
#include "frmAsignarLinea.h"
#include "frmMicrosEstados.h"
#include "frmServiciosUnidadGPS.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/basDeclaraciones.h"

namespace {
namespace FrmMicrosInterno {

const QString kEmpresaInvalida = QStringLiteral("Debe ingresar una Empresa Valida");
const QString kSinUnidad = QStringLiteral("No hay ninguna unidad seleccionada");
const QColor kColorAlarma(128, 255, 255);

// The pointer as an hourglass while it lives.
struct CursorEspera {
    // Qt keeps override cursors on a stack, so each one set needs one restore. Tying the pair to
    // an object's lifetime keeps them balanced on an early return or an exception too.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace FrmMicrosInterno
} // namespace

FrmMicros::FrmMicros(QWidget* padre)
    : Ventana(padre, QStringLiteral("Unidades"), QStringLiteral("Unidades"))
{
    SSFrame1 = Control<QFrame>("SSFrame1");
    P_AgeTip = Control<QFrame>("P_AgeTip");
    SSFrame2 = Control<QFrame>("SSFrame2");
    panBusqueda = Control<QFrame>("panBusqueda");
    fraPermisos = Control<QFrame>("fraPermisos");
    for (QFrame* marco : {SSFrame1, P_AgeTip, SSFrame2})
        marco->setFrameShape(QFrame::StyledPanel);

    cmbEmpresa = Control<CuadroCombo>("cmbEmpresa");
    cmbEmpresa->setMinimumContentsLength(28);
    Co_IntNro = Control<CuadroCombo>("Co_IntNro");
    Co_IntNro->setMinimumContentsLength(8);
    auto* lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("&Empresa"));
    // The buddy receives the focus when the label's mnemonic is pressed, so Alt+E goes to the
    // company combo.
    lblEmpresa->setBuddy(cmbEmpresa);
    auto* lblInterno = Control<QLabel>("lblInterno", QStringLiteral("&Interno"));
    lblInterno->setBuddy(Co_IntNro);

    m_opciones = new QButtonGroup(this);
    const QString opciones[] = {QString(), QStringLiteral("T&odos"), QStringLiteral("&Disponibles"),
                                QStringLiteral("&No disponibles")};
    // The options count from 1, and 0 in OpcionFiltro means that none is chosen. Slot 0 therefore
    // has no button, and loops over B_Todo must start at 1.
    B_Todo[0] = nullptr;
    for (int i = 1; i <= 3; ++i) {
        B_Todo[i] = Control<QRadioButton>("B_Todo", opciones[i]);
        B_Todo[i]->setProperty("Index", i);
        // The group id equals the option number, so idClicked delivers a value that can go
        // straight into OpcionFiltro.
        m_opciones->addButton(B_Todo[i], i);
    }

    Gr_MaeMic = Control<vaSpread>("Gr_MaeMic");
    Gr_MaeMic->SetMaxRows(0);
    Gr_MaeMic->SetMaxCols(0);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    auto* lblTituloBusqueda = Control<QLabel>("lblTituloBusqueda", QStringLiteral("Búsq&ueda:"));
    lblTituloBusqueda->setBuddy(Gr_MaeMic);

    B_Buscar = Control<QPushButton>("B_Buscar", QStringLiteral("&Buscar/Refrescar"));
    B_EstMic = Control<QPushButton>("B_EstMic", QStringLiteral("&Modif.Estado"), QStringLiteral("Actualizar Estados"));
    cmdAsignarCabecera = Control<QPushButton>("cmdAsignarCabecera", QStringLiteral("Asi&gnar Cabecera"),
                                              QStringLiteral("Asignar Cabecera"));
    cmdAsignarLinea =
        Control<QPushButton>("cmdAsignarLinea", QStringLiteral("Asignar &Línea"), QStringLiteral("Asignar Línea"));
    cmdTacografoVencimiento = Control<QPushButton>("cmdTacografoVencimiento", QStringLiteral("&T. Tacógrafos"),
                                                   QStringLiteral("Vto. Tarj. Tacografo"));
    cmdVincular =
        Control<QPushButton>("cmdVincular", QStringLiteral("Org. Viales"), QStringLiteral("Organismos Viales"));
    B_ComMic = Control<QPushButton>("B_ComMic", QStringLiteral("&Comentario"), QStringLiteral("Comentarios"));
    cmdActPlanoMicro =
        Control<QPushButton>("cmdActPlanoMicro", QString(), QStringLiteral("Actualizar Planos de Micros"));
    cmdOrganismoAsignar =
        Control<QPushButton>("cmdOrganismoAsignar", QString(), QStringLiteral("Organismos Viales Asignar"));
    cmdAlarmas = Control<QPushButton>("cmdAlarmas", QStringLiteral("&Alarmas"));
    B_Plano = Control<QPushButton>("B_Plano", QStringLiteral("&Plano Micros"));
    cmdConsultar = Control<QPushButton>("cmdConsultar", QStringLiteral("Consulta&r Plano"));
    cmdCopiarAlPortapapeles =
        Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdSalir = Control<QPushButton>("cmdSalir", QStringLiteral("&Volver"));

    // The popup's entries carry no name: the buttons' rights reach them from the buttons.
    MnMenu = new QMenu(this);
    MnMenu->setObjectName(QStringLiteral("MnMenu"));
    // These texts are matched to actions by position only. Their order must agree with the entry
    // indexes such as ModifEstado and ConsultarGPS, or a caption would run another entry's action.
    const QString entradas[CantidadEntradas] = {QStringLiteral("&Modif.Estado"),    QStringLiteral("&Comentario"),
                                                QStringLiteral("&T. Tacógrafos"),   QStringLiteral("&Alarmas"),
                                                QStringLiteral("&Consultar Plano"), QStringLiteral("Consultar GP&S")};
    for (int i = 0; i < CantidadEntradas; ++i)
        MnEntradas[i] = MnMenu->addAction(entradas[i]);

    // Layout: the company and number, the filter options, the grid with its
    // search line, the commands.
    auto* filtros = new QHBoxLayout(SSFrame1);
    filtros->addWidget(lblEmpresa);
    filtros->addWidget(cmbEmpresa, 1);
    filtros->addSpacing(12);
    filtros->addWidget(lblInterno);
    filtros->addWidget(Co_IntNro);
    auto* opcionesCapa = new QHBoxLayout(P_AgeTip);
    for (int i = 1; i <= 3; ++i)
        opcionesCapa->addWidget(B_Todo[i]);
    opcionesCapa->addStretch();
    opcionesCapa->addWidget(B_Buscar);
    auto* busqueda = new QHBoxLayout(panBusqueda);
    busqueda->setContentsMargins(0, 0, 0, 0);
    busqueda->addWidget(lblTituloBusqueda);
    busqueda->addWidget(lblBusqueda, 1);
    auto* grilla = new QVBoxLayout(SSFrame2);
    grilla->addWidget(Gr_MaeMic, 1);
    grilla->addWidget(panBusqueda);
    auto* permisos = new QHBoxLayout(fraPermisos);
    permisos->addWidget(cmdActPlanoMicro);
    permisos->addWidget(cmdOrganismoAsignar);
    // The frame is never meant to be seen: its two buttons carry permissions. AbrirPlanos and
    // AbrirOrganismosViales read their isEnabled(), which hiding does not change, so they must not
    // be removed as unused.
    fraPermisos->hide();

    auto* comandos = new QVBoxLayout;
    auto* comandos1 = new QHBoxLayout;
    for (QPushButton* b : {B_EstMic, cmdAsignarCabecera, cmdAsignarLinea, B_ComMic, cmdConsultar, B_Plano})
        comandos1->addWidget(b);
    comandos1->addStretch();
    auto* comandos2 = new QHBoxLayout;
    for (QPushButton* b : {cmdAlarmas, cmdTacografoVencimiento, cmdVincular})
        comandos2->addWidget(b);
    comandos2->addStretch();
    comandos2->addWidget(cmdCopiarAlPortapapeles);
    comandos2->addWidget(cmdSalir);
    comandos->addLayout(comandos1);
    comandos->addLayout(comandos2);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(SSFrame1);
    todo->addWidget(P_AgeTip);
    todo->addWidget(SSFrame2, 1);
    todo->addLayout(comandos);
    todo->addWidget(fraPermisos);
    // Wider than designed, so more of the server's columns show at once.
    const QSize pantalla = screen() ? screen()->availableSize() : QSize(1120, 680);
    // The designed size is raised to at least 1120 by 680 and then cut to the available screen. At
    // 15 twips a pixel, 12555 twips are 837 pixels, so 1120 wins; on a screen 1024 wide the result
    // is 1024.
    resize(std::min(std::max(FuncionesVarias::TwipsAPixeles(12555, this, Qt::Horizontal), 1120), pantalla.width()),
           std::min(std::max(FuncionesVarias::TwipsAPixeles(8070, this, Qt::Vertical), 680), pantalla.height()));
    setMinimumSize(640, 420);

    // Editing the text and picking an item are handled apart: a text change only reloads the bus
    // numbers, while activated, which Qt emits for a user's choice, also empties the grid.
    connect(cmbEmpresa, &QComboBox::editTextChanged, this, &FrmMicros::EmpresaEscrita);
    connect(cmbEmpresa, qOverload<int>(&QComboBox::activated), this, &FrmMicros::EmpresaElegida);
    // The text is emptied without blocking signals, so EmpresaEscrita also runs for the now empty
    // company.
    connect(cmbEmpresa, &CuadroCombo::LostFocus, this, [this] {
        if (!FuncionesVarias::ComboValidarCodigo(cmbEmpresa))
            cmbEmpresa->setEditText(QString());
    });
    connect(Co_IntNro, &CuadroCombo::LostFocus, this, [this] {
        if (!FuncionesVarias::ComboBuscarTexto(Co_IntNro))
            Co_IntNro->setEditText(QString());
    });
    // An option and a bus number exclude each other, and BuscarMicros gives precedence to the
    // number, so clicking an option clears it. idClicked comes only from clicks, not from
    // setChecked, so code that changes the radios must set OpcionFiltro itself.
    connect(m_opciones, &QButtonGroup::idClicked, this, [this](int opcion) {
        OpcionFiltro = opcion;
        Co_IntNro->setEditText(QString());
    });

    m_busqueda.Enlazar(Gr_MaeMic, {.Teclas = clsGrilla::Enlace::Tecla::Absorbida});
    // The coordinates are relative to the grid and popup() wants screen ones, hence the mapping.
    // With no rows there is no bus to act on and no menu appears.
    connect(Gr_MaeMic, &vaSpread::MouseUp, this, [this](int boton, int, int x, int y) {
        if (boton == 2 && Gr_MaeMic->MaxRows() > 0)
            MnMenu->popup(Gr_MaeMic->mapToGlobal(QPoint(x, y)));
    });

    connect(B_Buscar, &QPushButton::clicked, this, &FrmMicros::BuscarMicros);
    connect(B_EstMic, &QPushButton::clicked, this, &FrmMicros::ModificarEstado);
    connect(cmdAsignarCabecera, &QPushButton::clicked, this, &FrmMicros::AsignarCabecera);
    connect(cmdAsignarLinea, &QPushButton::clicked, this, &FrmMicros::AsignarLinea);
    connect(cmdTacografoVencimiento, &QPushButton::clicked, this, &FrmMicros::AbrirTacografos);
    connect(cmdVincular, &QPushButton::clicked, this, &FrmMicros::AbrirOrganismosViales);
    connect(cmdAlarmas, &QPushButton::clicked, this, &FrmMicros::AbrirAlarmas);
    connect(B_Plano, &QPushButton::clicked, this, &FrmMicros::AbrirPlanos);
    connect(cmdConsultar, &QPushButton::clicked, this, &FrmMicros::VerPlano);
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(Gr_MaeMic, false); });
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    // "&Comentario" has no action of its own.

    connect(MnEntradas[ModifEstado], &QAction::triggered, this, &FrmMicros::ModificarEstado);
    // The entries share their slots with the buttons, so both ways in pass through the same
    // checks.
    connect(MnEntradas[Tacografos], &QAction::triggered, this, &FrmMicros::AbrirTacografos);
    connect(MnEntradas[Alarmas], &QAction::triggered, this, &FrmMicros::AbrirAlarmas);
    connect(MnEntradas[ConsultarPlano], &QAction::triggered, this, &FrmMicros::VerPlano);
    connect(MnEntradas[ConsultarGPS], &QAction::triggered, this, &FrmMicros::ConsultarPosicion);
    NoSonCambios({this});
}

FrmMicros::~FrmMicros() = default;

// The order matters: the filter and grid are reset first, then the company combo is filled, and
// only then does EmpresaElegida load what depends on the company. The menu starts disabled because
// no search has brought any rows yet.
bool FrmMicros::Form_Load()
{
    ClsAplicacion& app = *Aplicacion();
    m_busqueda.SetGrilla(Gr_MaeMic);
    m_busqueda.SetLabelBusqueda(lblBusqueda);
    m_busqueda.SetColumnaBusqueda(1);
    VaciarGrilla();
    // Set by hand, because setChecked on the next line does not emit idClicked.
    OpcionFiltro = 1;
    B_Todo[1]->setChecked(true);

    // The GPS flag changes only when the query answers, and only the text "1" turns it on; it
    // decides below whether the GPS entry is visible.
    if (app.ConsultarSQL(Llamada(QStringLiteral("frmMicros_Design")).Texto(app.Empresa).Texto(app.Legajo)))
        GPSHabilitado = app.Campo(QStringLiteral("GPSHabilitado")) == QLatin1String("1");

    {
        // Filling the combo changes its text, and each change would otherwise run EmpresaEscrita
        // and query the bus numbers. The block ends before EmpresaElegida, which loads them once.
        const QSignalBlocker bloqueo(cmbEmpresa);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Personal_Empresas_Cb")).Texto(app.Empresa).Texto(app.Legajo),
                           cmbEmpresa, sinCache);
        cmbEmpresa->setEditText(app.Empresa);
        FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    }
    // Called directly because setting the text from code does not emit activated. If the session's
    // company does not pass validation, its message appears while the window is loading.
    EmpresaElegida();

    HabilitarMenu(false);
    MnEntradas[ConsultarGPS]->setVisible(GPSHabilitado);
    return true;
}

// Translates the option into the letter the grid procedure expects: option 2 gives "D". With 0,
// the value set when searching by number, it gives an empty text.
QString FrmMicros::SeleccionOpcion() const
{
    switch (OpcionFiltro) {
    case 1: return QStringLiteral("T");
    case 2: return QStringLiteral("D");
    case 3: return QStringLiteral("N");
    default: return QString();
    }
}

void FrmMicros::CargarInternos()
{
    const QSignalBlocker bloqueo(Co_IntNro);
    bool sinCache = false;
    Aplicacion()->ComboCargarSQL(
        Llamada(QStringLiteral("Micros_Interno_Disponible_Cb")).Texto(cmbEmpresa->currentText()), Co_IntNro, sinCache);
    // Leaves no number selected, so that a number from the former company or the first item loaded
    // does not become a filter by accident.
    Co_IntNro->setEditText(QString());
}

// Removes the rows only; the column count stays as the last load left it.
void FrmMicros::VaciarGrilla() { Gr_MaeMic->SetMaxRows(0); }

// An entry is enabled when the menu is and when its button, if it has one in the table, is too.
// With habilitado true and B_ComMic disabled, Comentario stays disabled while Alarmas is enabled.
// The buttons are read at the moment of the call, so a later change in them needs another call to
// show in the menu.
void FrmMicros::HabilitarMenu(bool habilitado)
{
    m_menuHabilitado = habilitado;
    // An entry that repeats a button of a right follows the button.
    const QPushButton* derechos[CantidadEntradas] = {};
    derechos[ModifEstado] = B_EstMic;
    derechos[Comentario] = B_ComMic;
    derechos[Tacografos] = cmdTacografoVencimiento;
    for (int i = 0; i < CantidadEntradas; ++i)
        MnEntradas[i]->setEnabled(habilitado && (!derechos[i] || derechos[i]->isEnabled()));
}

void FrmMicros::EmpresaEscrita()
{
    // Held to the end of the method, so neither the validation nor the load of the numbers can
    // bring control back here through the combo's signals.
    const QSignalBlocker bloqueo(cmbEmpresa);
    if (FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa))
        CargarInternos();
}

// Checks the company's code and, on failure, tells the user, empties the combo and puts the focus
// in it. Callers need only return when it gives false; they should not add a message of their own.
bool FrmMicros::EmpresaAceptada()
{
    bool aceptada = false;
    {
        const QSignalBlocker bloqueo(cmbEmpresa);
        aceptada = FuncionesVarias::ComboValidarCodigoOpcional(false, cmbEmpresa);
    }
    if (!aceptada) {
        FuncionesVarias::MostrarMensaje(FrmMicrosInterno::kEmpresaInvalida);
        // Emptying the text under this block keeps EmpresaEscrita from running for a company that
        // has just been refused.
        const QSignalBlocker bloqueo(cmbEmpresa);
        cmbEmpresa->setEditText(QString());
        cmbEmpresa->setFocus();
    }
    return aceptada;
}

void FrmMicros::EmpresaElegida()
{
    if (!EmpresaAceptada())
        return;
    // A second check besides the code's. Only when both pass are the numbers reloaded and the rows
    // of the former company dropped.
    if (basDeclaraciones::ValidarEmpresa(cmbEmpresa)) {
        CargarInternos();
        VaciarGrilla();
    }
}

// Runs from the button and again from ModificarEstado after a save, so it must work from the
// current contents of the controls alone. It checks the company, chooses the filter, loads the
// grid and then colours the rows.
void FrmMicros::BuscarMicros()
{
    ClsAplicacion& app = *Aplicacion();
    // The search text belongs to the old rows; both the label and the text held by m_busqueda are
    // reset before new ones arrive.
    lblBusqueda->clear();
    m_busqueda.SetTextoBusqueda(QString());
    if (!EmpresaAceptada()) {
        HabilitarMenu(false);
        return;
    }
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa)) {
        VaciarGrilla();
        HabilitarMenu(false);
        return;
    }

    QString letra;
    // Exactly one filter reaches the procedure. With "125" typed, the letter is empty and the
    // number "125"; with no number and option 3, they are "N" and "0".
    QString numero = QStringLiteral("0");
    if (!Co_IntNro->currentText().isEmpty()) {
        OpcionFiltro = 0;
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while the three are cleared and then restored.
        m_opciones->setExclusive(false);
        for (int i = 1; i <= 3; ++i)
            B_Todo[i]->setChecked(false);
        m_opciones->setExclusive(true);
        numero = Co_IntNro->currentText();
    } else {
        letra = SeleccionOpcion();
    }

    {
        // The inner scope ends the hourglass as soon as the load returns, before a message for an
        // empty result can appear.
        FrmMicrosInterno::CursorEspera espera;
        app.CargarSQL2(Gr_MaeMic,
                       Llamada(QStringLiteral("Micros_Interno_Grilla3"))
                           .Texto(cmbEmpresa->currentText())
                           .Texto(letra)
                           .Texto(numero.trimmed()),
                       false, true, false);
    }
    HabilitarMenu(true);
    Gr_MaeMic->setFocus();
    if (Gr_MaeMic->MaxRows() == 0) {
        // This branch returns early, so it must turn redrawing on itself, and does so before the
        // message covers the window.
        Gr_MaeMic->SetReDraw(true);
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se encontraron datos"));
        HabilitarMenu(false);
        return;
    }
    QString alarma = QStringLiteral("Alarma");
    // The alarm column is found by its title, so its position may vary. When no column is found,
    // the test on colAlarma below avoids reading a cell and no row is marked.
    const int colAlarma = FuncionesVarias::GrillaBuscarColumna(Gr_MaeMic, alarma);
    for (int fila = 1; fila <= Gr_MaeMic->MaxRows(); ++fila) {
        if (Gr_MaeMic->RowHidden(fila))
            continue;
        const bool conAlarma = colAlarma > 0 && Gr_MaeMic->GetText(colAlarma, fila).trimmed() == QLatin1String("1");
        // Both cases are painted over the full width of the row, so its colour does not depend on
        // what it had before. Hidden rows have been skipped above.
        Gr_MaeMic->Celdas(1, fila, Gr_MaeMic->MaxCols(), fila)
            .SetBackColor(conAlarma ? FrmMicrosInterno::kColorAlarma : QColor(Qt::white));
    }
    Gr_MaeMic->SetReDraw(true);
    m_busqueda.SetearColumnaBusqueda();
}

// The common check of the four actions that read the active row through Columna: it requires an
// accepted company and then a chosen row. It reports a missing row itself, so callers return in
// silence.
bool FrmMicros::FilaValida()
{
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        return false;
    if (!Gr_MaeMic->HayFilaElegida()) {
        FuncionesVarias::MostrarMensaje(FrmMicrosInterno::kSinUnidad);
        return false;
    }
    return true;
}

// Finds the cell by column title in the active row, so it does not depend on the order of the
// columns. Call it after FilaValida, which makes sure a row is chosen.
QString FrmMicros::Columna(const char* nombre) const
{
    return Unidades::Celda(Gr_MaeMic, QLatin1String(nombre), Gr_MaeMic->ActiveRow());
}

void FrmMicros::ModificarEstado()
{
    if (!FilaValida())
        return;
    // A save of an earlier opening must not count for this one.
    Exito = false;
    frmMicrosEstados dialogo(this);
    // This dialog receives the company's code alone, whereas MostrarDatoMicro hands over the
    // combo's whole text.
    dialogo.Empresa = FuncionesVarias::ComboObtenerCodigo(cmbEmpresa);
    dialogo.NumeroChasis = Columna("Chasis").trimmed();
    // Only the first two characters of the state cell are passed: "05 Taller" gives "05".
    dialogo.EstadoActual = Columna("Estado").left(2);
    dialogo.NroInterno = Columna("Int");
    dialogo.Observaciones = Columna("EstObserv");
    // The modal call returns once the dialog is closed, which is why Exito can be tested straight
    // after it.
    Plataforma::MostrarModal(&dialogo);
    // Read again, the same bus chosen, or none when the filter no longer lists it.
    if (Exito)
        FuncionesVarias::GrillaRecargar(Gr_MaeMic, {QStringLiteral("Chasis")}, [this] { BuscarMicros(); });
}

void FrmMicros::AsignarCabecera()
{
    if (!FilaValida())
        return;
    frmAsignarCabecera dialogo(this);
    MostrarDatoMicro(dialogo);
}

void FrmMicros::AsignarLinea()
{
    if (!FilaValida())
        return;
    frmAsignarLinea dialogo(this);
    MostrarDatoMicro(dialogo);
}

// Takes the base class, so the traffic-head and line dialogs are filled alike. The three fields
// must be set before the dialog is shown, since its Form_Load reads them for the captions and the
// query.
void FrmMicros::MostrarDatoMicro(DialogoDatoMicro& dialogo)
{
    dialogo.Empresa = cmbEmpresa->currentText();
    dialogo.Interno = Columna("Int");
    dialogo.Chasis = Columna("Chasis");
    Plataforma::MostrarModal(&dialogo);
}

void FrmMicros::ConsultarPosicion()
{
    if (!FilaValida())
        return;
    const QString chasis = Columna("Chasis").trimmed();
    const QString interno = Columna("Int").trimmed();
    const QString empresa = FuncionesVarias::ComboObtenerCodigo(cmbEmpresa);
    frmServiciosUnidadGPS gps(this);
    gps.Empresa = empresa;
    gps.Chasis = chasis;
    gps.Interno = interno;
    // All three arguments are texts, so the compiler would not notice a swap: the order here is
    // company, bus number, chassis.
    gps.ConsultarGPS(empresa, interno, chasis);
}

// The window is created first, so that if it is not available the method leaves without generating
// any alarms. They are then generated for the company and session user, and the window opens with
// those same two values.
void FrmMicros::AbrirAlarmas()
{
    if (!basDeclaraciones::ValidarEmpresa(cmbEmpresa))
        return;
    const std::unique_ptr<Ventana> alarmas = RegistroVentanas::Crear("frmAlarmas", this);
    if (!alarmas)
        return;
    // The pointer is wrapped explicitly as QObject*, so the variant holds that type and not a
    // pointer to ClsAplicacion.
    alarmas->Fijar("ClaseAplicacion", QVariant::fromValue<QObject*>(Aplicacion()))
        .Fijar("ObjetoCrystal", Unidades::ControlReportePrincipal());
    {
        FrmMicrosInterno::CursorEspera espera;
        // The procedure takes the first three characters of the company text, while the window
        // below receives the text whole.
        Aplicacion()->EjecutarSQL(Llamada(QStringLiteral("Unidades_Alarmas_Generar2"))
                                             .Texto(cmbEmpresa->currentText().left(3))
                                             .Texto(NEEDED1::UsuarioSesion));
    }
    alarmas->Fijar("Empresa", cmbEmpresa->currentText())
        .Fijar("TipoAlarma", 2)
        .Fijar("Usuario", NEEDED1::UsuarioSesion);
    Plataforma::MostrarModal(alarmas.get());
}

// Does not use FilaValida: besides a chosen row it requires that the search has left some row
// visible, and it does not validate the company.
void FrmMicros::VerPlano()
{
    if (!Gr_MaeMic->HayFilaElegida() || !m_busqueda.HayFilasVisibles()) {
        FuncionesVarias::MostrarMensaje(FrmMicrosInterno::kSinUnidad);
        return;
    }
    // The map is read by position, not by title, so the grid's query must keep it in the fifth
    // column. With fewer columns an empty text is passed on.
    const QString mapa = Gr_MaeMic->MaxCols() >= 5 ? Gr_MaeMic->GetText(5, Gr_MaeMic->ActiveRow()) : QString();
    Unidades::MostrarPlano(this, FuncionesVarias::ComboObtenerCodigo(cmbEmpresa), mapa);
}

// Works on the company, not on a bus, so no row needs to be chosen; a company text of blanks alone
// is turned away.
void FrmMicros::AbrirTacografos()
{
    if (cmbEmpresa->currentText().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa válida"));
        return;
    }
    const std::unique_ptr<Ventana> tacografos = RegistroVentanas::Crear("frmUnidadesTacografoVto", this);
    if (!tacografos)
        return;
    tacografos->Fijar("ObjectoCrystal", Unidades::ControlReportePrincipal())
        .Fijar("Empresa", cmbEmpresa->currentText());
    Plataforma::MostrarModal(tacografos.get());
}

void FrmMicros::AbrirOrganismosViales()
{
    // Unlike the windows obtained from Crear, this one comes as a plain pointer that is not
    // deleted here. It is unloaded by Descargar once the modal call returns.
    Ventana* organismos = RegistroVentanas::Instancia("frmEntidadesVialesAdministrar");
    if (!organismos)
        return;
    organismos->Fijar("Empresa", cmbEmpresa->currentText()).Fijar("PermisoAsignar", cmdOrganismoAsignar->isEnabled());
    Plataforma::MostrarModal(organismos);
    organismos->Descargar();
}

void FrmMicros::AbrirPlanos()
{
    const std::unique_ptr<Ventana> planos = RegistroVentanas::Crear("frmPlanoMicroabm", this);
    if (!planos)
        return;
    // The company comes from the session, not from the combo, so this window does not follow the
    // one chosen on screen. The properties are set before Design, and when that returns false the
    // window is destroyed without being shown.
    planos->Fijar("EsTrafico", true)
        .Fijar("PermisoActualizar", cmdActPlanoMicro->isEnabled())
        .Fijar("Empresa", NEEDED1::EmpresaSesion);
    if (!planos->Design())
        return;
    Plataforma::MostrarModal(planos.get());
}

ZOLM_VENTANA(FrmMicros)

#include "moc_FrmMicros.cpp"
