// The board's filters: company and traffic office with their "all" boxes,
// the range, the service code, the six state switches and the twelve
// geographic combos of the panel under "Filtros ", with their checks, their
// pickers and the marking of the button.

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frmServiciosEnVenta.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/TeclasVb.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/PanelFlotante.h"
#include "ui/basDeclaraciones.h"

namespace {
namespace frmServiciosEnVenta_FiltrosInterno {

// How a geographic combo reacts (the panel's four patterns).
enum Patron { Regiones, Paradas, Grupos, Listas };

// Runs a combo's change handling once, however often setting its text raises it again.
class Reentrada {
public:
    // The mark lives on the object as a dynamic property, so separate handler calls for the same
    // combo can see it while other combos are unaffected. The guard remembers whether the mark was
    // already set when it was built. Unlike a signal blocker, it lets the signals through to other
    // listeners.
    explicit Reentrada(QObject* objeto) : m_objeto(objeto), m_activa(objeto->property("zolmEnCambio").toBool())
    {
        if (!m_activa)
            m_objeto->setProperty("zolmEnCambio", true);
    }
    ~Reentrada()
    {
        // Only the guard that set the mark removes it. If a nested one did, the outer handling
        // would be open to re-entry while still running.
        if (!m_activa)
            m_objeto->setProperty("zolmEnCambio", false);
    }
    // True in a nested call, which should then return without doing anything.
    bool Repetida() const { return m_activa; }

private:
    // Not owned; the object has to outlive the guard.
    QObject* m_objeto;
    bool m_activa;
};

// ComboValidarCodigoOpcional, telling whether it chose an item: a new one,
// or the same one over a text the user had changed.
bool ValidarEligiendo(bool saltar, QComboBox* combo, bool* elegido)
{
    // Index and text are kept before validating, because validation may change both and the
    // comparison below needs the earlier values.
    const int antes = combo->currentIndex();
    const QString texto = combo->currentText();
    const bool valido = FuncionesVarias::ComboValidarCodigoOpcional(saltar, combo);
    // Example: item 2 reads "AB - Norte" and is current, and the user shortens the text to "AB".
    // If validation settles on item 2 again, the index is unchanged but the texts differ, so
    // elegido is true. With the full text already there it is false, and it is always false when
    // validation is skipped or the text was empty.
    const int despues = combo->currentIndex();
    *elegido = valido && !saltar && !texto.isEmpty() && despues >= 0
               && (despues != antes || texto != combo->itemText(despues));
    // Valid and chosen are separate answers: a text can be valid while elegido is false, so
    // callers have to look at both.
    return valido;
}

// ComboValidarCodigo, the same way.
bool ValidarCodigoEligiendo(QComboBox* combo, bool* elegido)
{
    // With an empty list nothing can be valid, so the answer is false at once. ValidarEligiendo
    // has no such test and leaves that case to ComboValidarCodigoOpcional.
    if (combo->count() == 0) {
        *elegido = false;
        return false;
    }
    return ValidarEligiendo(false, combo, elegido);
}

QPushButton* Selector(QWidget* padre, const char* nombre, const QString& ayuda)
{
    auto* b = new QPushButton(QStringLiteral("..."), padre);
    b->setObjectName(QLatin1String(nombre));
    b->setToolTip(ayuda);
    // Keeps the button from becoming the dialog's default, so Enter in a neighbouring field does
    // not open a picker.
    b->setAutoDefault(false);
    b->setFixedWidth(26);
    // Reached by Tab but not by the mouse: a click leaves the focus in the combo, so its
    // focus-loss handling does not run before the picker opens.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

CuadroCombo* Combo(QWidget* padre, const char* nombre, const QString& ayuda, int ancho)
{
    auto* c = new CuadroCombo(padre);
    c->setObjectName(QLatin1String(nombre));
    c->setToolTip(ayuda);
    c->setMinimumWidth(ancho);
    // The width follows the minimum length set below and not the longest item, so loading a list
    // with long names does not stretch the panel.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    return c;
}

} // namespace frmServiciosEnVenta_FiltrosInterno
} // namespace

// ---- the controls

void frmServiciosEnVenta::CrearFiltros()
{
    // SSFrame2 has to exist already: it is the parent of these controls and receives the grid
    // layout. Nothing is connected here; ConectarFiltros does that afterwards, so the initial
    // values set here run no handlers.
    QWidget* f = SSFrame2;
    cmbEmpresa = frmServiciosEnVenta_FiltrosInterno::Combo(f, "cmbEmpresa", QStringLiteral("CTRL-S para la selección de empresas"), 200);
    cmdSeleccionarEmpresa = frmServiciosEnVenta_FiltrosInterno::Selector(f, "cmdSeleccionarEmpresa", QStringLiteral("Selección de empresas (CTRL-S sobre el combo)"));
    chkTodasEmpresas = new QCheckBox(QStringLiteral("&Todas"), f);
    chkTodasEmpresas->setObjectName(QStringLiteral("chkTodasEmpresas"));
    cmbAgenciasTrafico = frmServiciosEnVenta_FiltrosInterno::Combo(f, "cmbAgenciasTrafico", QString(), 200);
    cmdSeleccionarOficinaTrafico = frmServiciosEnVenta_FiltrosInterno::Selector(f, "cmdSeleccionarOficinaTrafico", QString());
    chkTodasAgencias = new QCheckBox(QStringLiteral("T&odas"), f);
    chkTodasAgencias->setObjectName(QStringLiteral("chkTodasAgencias"));
    Te_fec_desde = new fpDateTime(f);
    Te_fec_desde->setObjectName(QStringLiteral("Te_fec_desde"));
    TE_fec_hasta = new fpDateTime(f);
    TE_fec_hasta->setObjectName(QStringLiteral("TE_fec_hasta"));
    txtHoraDesde = new fpDateTime(f);
    txtHoraDesde->setObjectName(QStringLiteral("txtHoraDesde"));
    txtHoraHasta = new fpDateTime(f);
    txtHoraHasta->setObjectName(QStringLiteral("txtHoraHasta"));
    // The two time boxes are the same class as the date boxes and become time fields only through
    // this format.
    for (fpDateTime* hora : {txtHoraDesde, txtHoraHasta}) {
        hora->SetFormato(QStringLiteral("HH:mm"));
        hora->setMaximumWidth(56);
    }
    for (fpDateTime* fecha : {Te_fec_desde, TE_fec_hasta})
        fecha->setMaximumWidth(96);
    cmdIgual = new QPushButton(QStringLiteral("="), f);
    cmdIgual->setObjectName(QStringLiteral("cmdIgual"));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setAutoDefault(false);
    cmdIgual->setFixedWidth(26);
    // Both buttons carry the same object name and are told apart by the Index property, 0 for the
    // first and 1 for the second, so a search by name alone is ambiguous.
    optTipoFecha[0] = new QRadioButton(QStringLiteral("Comen&zando"), f);
    optTipoFecha[1] = new QRadioButton(QStringLiteral("Termin&ando"), f);
    for (int i = 0; i < 2; ++i) {
        optTipoFecha[i]->setObjectName(QStringLiteral("optTipoFecha"));
        optTipoFecha[i]->setProperty("Index", i);
    }
    // Set before any connection exists; ConectarFiltros later calls ResaltarTipoFecha to make the
    // bold type agree with it.
    optTipoFecha[0]->setChecked(true);
    TE_Sercod = new fpText(f);
    TE_Sercod->setObjectName(QStringLiteral("TE_Sercod"));
    TE_Sercod->setMaximumWidth(70);
    const auto casilla = [f](const char* nombre, const QString& texto) {
        auto* c = new QCheckBox(texto, f);
        c->setObjectName(QLatin1String(nombre));
        return c;
    };
    chkTodos = casilla("chkTodos", QStringLiteral("&Todos"));
    chkActivos = casilla("chkActivos", QStringLiteral("Activos"));
    chkInactivos = casilla("chkInactivos", QStringLiteral("Inactivos"));
    chkRefuerzos = casilla("chkRefuerzos", QStringLiteral("Refuerzos"));
    chkVaciosDeLinea = casilla("chkVaciosDeLinea", QStringLiteral("Vacíos de Línea"));
    chkFueraLinea = casilla("chkFueraLinea", QStringLiteral("Fuera de Línea"));
    cmdFiltrosGeograficos = new QPushButton(QStringLiteral("Filtros "), f);
    cmdFiltrosGeograficos->setObjectName(QStringLiteral("cmdFiltrosGeograficos"));
    cmdFiltrosGeograficos->setAutoDefault(false);
    cmdFiltrosGeograficos->setMinimumWidth(90);
    // Created untitled and hidden, with its place in the layout reserved below.
    fraAlertasCNRT = new QGroupBox(f);
    fraAlertasCNRT->setObjectName(QStringLiteral("fraAlertasCNRT"));
    fraAlertasCNRT->hide();

    const auto etiqueta = [f](const QString& texto, QWidget* companero) {
        auto* l = new QLabel(texto, f);
        l->setBuddy(companero);
        return l;
    };
    // Two rows of controls: pairs of label and field first, then the date type, the service code
    // and the state switches. The geographic button and the alerts frame span both rows.
    auto* grilla = new QGridLayout(f);
    grilla->setContentsMargins(6, 4, 6, 4);
    grilla->setHorizontalSpacing(6);
    grilla->setVerticalSpacing(3);
    auto* empresa = new QHBoxLayout;
    empresa->setSpacing(2);
    empresa->addWidget(cmbEmpresa, 1);
    empresa->addWidget(cmdSeleccionarEmpresa);
    empresa->addWidget(chkTodasEmpresas);
    auto* oficina = new QHBoxLayout;
    oficina->setSpacing(2);
    oficina->addWidget(cmbAgenciasTrafico, 1);
    oficina->addWidget(cmdSeleccionarOficinaTrafico);
    oficina->addWidget(chkTodasAgencias);
    grilla->addWidget(etiqueta(QStringLiteral("&Empresa"), cmbEmpresa), 0, 0);
    grilla->addLayout(empresa, 0, 1);
    grilla->addWidget(etiqueta(QStringLiteral("&Oficina de Trafico"), cmbAgenciasTrafico), 1, 0);
    grilla->addLayout(oficina, 1, 1);
    auto* desde = new QHBoxLayout;
    desde->setSpacing(2);
    desde->addWidget(Te_fec_desde);
    desde->addWidget(txtHoraDesde);
    desde->addWidget(cmdIgual);
    auto* hasta = new QHBoxLayout;
    hasta->setSpacing(2);
    hasta->addWidget(TE_fec_hasta);
    hasta->addWidget(txtHoraHasta);
    hasta->addStretch(1);
    grilla->addWidget(etiqueta(QStringLiteral("&Desde"), Te_fec_desde), 0, 2);
    grilla->addLayout(desde, 0, 3);
    grilla->addWidget(etiqueta(QStringLiteral("&Hasta"), TE_fec_hasta), 1, 2);
    grilla->addLayout(hasta, 1, 3);
    grilla->addWidget(optTipoFecha[0], 0, 4);
    grilla->addWidget(optTipoFecha[1], 1, 4);
    grilla->addWidget(etiqueta(QStringLiteral("&Servicio"), TE_Sercod), 0, 5);
    grilla->addWidget(TE_Sercod, 1, 5);
    grilla->addWidget(chkTodos, 0, 6);
    grilla->addWidget(chkActivos, 0, 7);
    grilla->addWidget(chkInactivos, 0, 8);
    grilla->addWidget(chkRefuerzos, 1, 6);
    grilla->addWidget(chkVaciosDeLinea, 1, 7);
    grilla->addWidget(chkFueraLinea, 1, 8);
    grilla->addWidget(cmdFiltrosGeograficos, 0, 9, 2, 1);
    grilla->addWidget(fraAlertasCNRT, 0, 10, 2, 1);
    // Column 11 holds no control; it only absorbs width. With factor 1 against 2 for the company
    // column, spare width is shared roughly one to two: of 300 extra pixels, about 100 go to the
    // blank end and 200 to the combos.
    grilla->setColumnStretch(11, 1);
    grilla->setColumnStretch(1, 2);
}

void frmServiciosEnVenta::CrearFiltrosGeograficos()
{
    // The panel is a child of the window and belongs to no layout, so it can lie over the board;
    // UbicarFiltrosGeograficos gives it its position.
    picFiltrosGeograficos = new QFrame(this);
    picFiltrosGeograficos->setObjectName(QStringLiteral("picFiltrosGeograficos"));
    picFiltrosGeograficos->setFrameShape(QFrame::Panel);
    picFiltrosGeograficos->setFrameShadow(QFrame::Raised);
    picFiltrosGeograficos->setLineWidth(2);
    // A child widget does not paint its background by default; without this the controls
    // underneath would show through the panel.
    picFiltrosGeograficos->setAutoFillBackground(true);
    Frame2 = new QFrame(picFiltrosGeograficos);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Despite its name the button is captioned "Aceptar" and only hides the panel. The combos hold
    // the filters directly, so there is no earlier state to restore.
    cmdCancelarFiltroGeografico = new QPushButton(QStringLiteral("Aceptar"), Frame2);
    cmdCancelarFiltroGeografico->setObjectName(QStringLiteral("cmdCancelarFiltroGeografico"));
    cmdCancelarFiltroGeografico->setToolTip(QStringLiteral("Aceptar filtros geográficos (ALT-A / ESC)"));
    cmdLimpiarFiltrosGeograficos = new QPushButton(QStringLiteral("Limpiar"), Frame2);
    cmdLimpiarFiltrosGeograficos->setObjectName(QStringLiteral("cmdLimpiarFiltrosGeograficos"));
    cmdLimpiarFiltrosGeograficos->setToolTip(QStringLiteral("Limpia los filtros geográficos (ALT-L)"));
    auto* botones = new QVBoxLayout(Frame2);
    botones->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {cmdCancelarFiltroGeografico, cmdLimpiarFiltrosGeograficos}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch(1);
    picCombos = new QFrame(picFiltrosGeograficos);
    picCombos->setObjectName(QStringLiteral("picCombos"));
    QWidget* c = picCombos;
    const QString regiones = QStringLiteral("CTRL-S para la selección de regiones");
    const QString paradas = QStringLiteral("CTRL-S para la selección de paradas");
    cboRegionOrigen = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cboRegionOrigen", regiones, 180);
    cboRegionDestino = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cboRegionDestino", regiones, 180);
    cmbParadaOrigen = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cmbParadaOrigen", paradas, 220);
    cmbParadaDestino = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cmbParadaDestino", paradas, 220);
    cmbParadaPasaPor = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cmbParadaPasaPor", paradas, 220);
    cmbParadaPasaPor2 = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cmbParadaPasaPor2", paradas, 220);
    cmbParadaNoPasaPor = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cmbParadaNoPasaPor", paradas, 220);
    cmbLineas = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cmbLineas", QStringLiteral("CTRL-S para la selección de lineas"), 180);
    cmbGruposServicios = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cmbGruposServicios", QStringLiteral("CTRL-S para la Selección de grupos de servicios"), 180);
    cmbPool = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cmbPool", QStringLiteral("CTRL-S para la selección de pool"), 180);
    cmbCalidades = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cmbCalidades", QStringLiteral("CTRL-S para la selección de calidades"), 180);
    cmbTipoServicio = frmServiciosEnVenta_FiltrosInterno::Combo(c, "cmbTipoServicio", QStringLiteral("CTRL-S para la selección de tipo de servicio"), 180);
    const QString elegirRegiones = QStringLiteral("Selección de regiones (CTRL-S sobre el combo)");
    const QString elegirParadas = QStringLiteral("Selección de paradas (CTRL-S sobre el combo)");
    cmdSeleccionarPunto1 = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarPunto1", elegirRegiones);
    cmdSeleccionarPunto2 = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarPunto2", elegirRegiones);
    cmdSeleccionarParadaOrigen = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarParadaOrigen", elegirParadas);
    cmdSeleccionarParadaDestino = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarParadaDestino", elegirParadas);
    cmdSeleccionarParadaPasaPor = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarParadaPasaPor", elegirParadas);
    cmdSeleccionarParadaPasaPor2 = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarParadaPasaPor2", elegirParadas);
    cmdSeleccionarParadaNoPasaPor = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarParadaNoPasaPor", elegirParadas);
    cmdSeleccionarLineas = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarLineas", QStringLiteral("Selección de lineas (CTRL-S sobre el combo)"));
    cmSeleccionarGruposServicios = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmSeleccionarGruposServicios",
                                            QStringLiteral("Selección de grupos de servicios (CTRL-S sobre el combo)"));
    cmdSeleccionarPool = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarPool", QStringLiteral("Selección de pool (CTRL-S sobre el combo)"));
    cmdSeleccionarCalidades = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarCalidades", QStringLiteral("Selección de calidades (CTRL-S sobre el combo)"));
    cmdSeleccionarTipoServicio = frmServiciosEnVenta_FiltrosInterno::Selector(c, "cmdSeleccionarTipoServicio",
                                          QStringLiteral("Selección de tipo de servicio (CTRL-S sobre el combo)"));
    // The order of this table is the order on screen, read by rows of three. Each entry keeps a
    // label, its combo and its picker button together.
    const struct {
        const char* texto;
        CuadroCombo* combo;
        QPushButton* boton;
    } filas[] = {
        {"Prov. Origen", cboRegionOrigen, cmdSeleccionarPunto1}, {"Prov. Destino", cboRegionDestino, cmdSeleccionarPunto2},
        {"Linea", cmbLineas, cmdSeleccionarLineas},
        {"Parada Origen", cmbParadaOrigen, cmdSeleccionarParadaOrigen},
        {"Parada Destino", cmbParadaDestino, cmdSeleccionarParadaDestino},
        {"Grupo", cmbGruposServicios, cmSeleccionarGruposServicios},
        {"Pasa por", cmbParadaPasaPor, cmdSeleccionarParadaPasaPor}, {"Pasa por 2", cmbParadaPasaPor2, cmdSeleccionarParadaPasaPor2},
        {"&Pool", cmbPool, cmdSeleccionarPool},
        {"No pasa por", cmbParadaNoPasaPor, cmdSeleccionarParadaNoPasaPor}, {"Calidades", cmbCalidades, cmdSeleccionarCalidades},
        {"Tipo Servicio", cmbTipoServicio, cmdSeleccionarTipoServicio},
    };
    auto* grilla = new QGridLayout(picCombos);
    grilla->setContentsMargins(0, 0, 0, 0);
    grilla->setHorizontalSpacing(4);
    grilla->setVerticalSpacing(3);
    // The count is written by hand and has to match the table: a longer table would lose its last
    // rows and a shorter one would be read past its end.
    for (int i = 0; i < 12; ++i) {
        // Each entry takes three columns. Entry 7, "Pasa por 2", lands in row 2 with its label in
        // column 3, its combo in 4 and its button in 5.
        const int fila = i / 3, col = (i % 3) * 3;
        auto* l = new QLabel(QString::fromUtf8(filas[i].texto), picCombos);
        l->setBuddy(filas[i].combo);
        grilla->addWidget(l, fila, col);
        grilla->addWidget(filas[i].combo, fila, col + 1);
        grilla->addWidget(filas[i].boton, fila, col + 2);
    }
    auto* capa = new QHBoxLayout(picFiltrosGeograficos);
    capa->setContentsMargins(6, 6, 6, 6);
    capa->addWidget(Frame2);
    capa->addWidget(picCombos, 1);
    picFiltrosGeograficos->hide();
}

// The one list of the geographic combos as a group; LimpiarFiltrosGeograficos walks it. Its order
// differs from the screen. A new combo has to be added here as well as to the table in
// CrearFiltrosGeograficos and the connections in ConectarFiltros.
QList<CuadroCombo*> frmServiciosEnVenta::CombosGeograficos() const
{
    return {cboRegionOrigen, cboRegionDestino, cmbParadaOrigen, cmbParadaDestino, cmbParadaPasaPor, cmbLineas,
            cmbGruposServicios, cmbPool, cmbCalidades, cmbParadaPasaPor2, cmbParadaNoPasaPor, cmbTipoServicio};
}

// ---- the handlers

void frmServiciosEnVenta::ConectarFiltros()
{
    // Text changes and picks from the list arrive by separate routes. The first goes through
    // validation in cmbEmpresa_Change and may end in cmbEmpresa_Click; the second calls it
    // directly. The controls must exist by now, so both creation methods have to run before this
    // one.
    connect(cmbEmpresa, &QComboBox::editTextChanged, this, &frmServiciosEnVenta::cmbEmpresa_Change);
    connect(cmbEmpresa, &QComboBox::activated, this, &frmServiciosEnVenta::cmbEmpresa_Click);
    // The handler receives the widget that has the focus now, so that it can recognise a move to
    // the exit button; it can be null when no widget of the application has it.
    connect(cmbEmpresa, &CuadroCombo::LostFocus, this, [this] { cmbEmpresa_LostFocus(QApplication::focusWidget()); });
    // Enter looks the typed text up in the list and counts as a choice only when the search
    // succeeds.
    connect(cmbEmpresa, &CuadroCombo::KeyDown, this, [this](int* codigo, int) {
        if (*codigo == Plataforma::Tecla::Enter && FuncionesVarias::ComboBuscarTexto(cmbEmpresa))
            cmbEmpresa_Click();
    });
    connect(cmbEmpresa, &CuadroCombo::KeyUp, this, [this](int* codigo, int shift) {
        // Shift has to be exactly 2, the CTRL of the tooltip; combined with another modifier the
        // key is ignored. The company combo answers on key release, the geographic ones on key
        // press.
        if (*codigo == 'S' && shift == 2)
            SeleccionarEmpresa();
    });
    connect(cmdSeleccionarEmpresa, &QPushButton::clicked, this, &frmServiciosEnVenta::SeleccionarEmpresa);
    connect(chkTodasEmpresas, &QCheckBox::toggled, this, &frmServiciosEnVenta::chkTodasEmpresas_Click);

    connect(cmbAgenciasTrafico, &QComboBox::editTextChanged, this, [this] {
        // The guard must be a named variable so that it lasts until the handler ends. It then also
        // covers cmbAgenciasTrafico_Click, whose own text changes are not validated a second time.
        const frmServiciosEnVenta_FiltrosInterno::Reentrada r(cmbAgenciasTrafico);
        bool elegido = false;
        if (!r.Repetida() && frmServiciosEnVenta_FiltrosInterno::ValidarEligiendo(false, cmbAgenciasTrafico, &elegido) && elegido)
            cmbAgenciasTrafico_Click();
    });
    connect(cmbAgenciasTrafico, &QComboBox::activated, this, &frmServiciosEnVenta::cmbAgenciasTrafico_Click);
    connect(cmbAgenciasTrafico, &CuadroCombo::LostFocus, this,
            [this] { cmbAgenciasTrafico_LostFocus(QApplication::focusWidget()); });
    connect(cmdSeleccionarOficinaTrafico, &QPushButton::clicked, this, &frmServiciosEnVenta::SeleccionarOficinaTrafico);
    connect(chkTodasAgencias, &QCheckBox::toggled, this, &frmServiciosEnVenta::chkTodasAgencias_Click);

    for (QCheckBox* c : {chkTodos, chkActivos, chkInactivos, chkRefuerzos, chkVaciosDeLinea, chkFueraLinea})
        connect(c, &QCheckBox::toggled, this, [this, c](bool marcado) {
            // Only switching on is handled. Interruptor_Click switches the others off, which
            // raises this signal again with false; reacting to that would start a chain of
            // handlers.
            if (marcado)
                Interruptor_Click(c);
        });
    connect(TE_Sercod, &QLineEdit::textChanged, this, &frmServiciosEnVenta::TE_Sercod_Change);
    // Copies the date only; the two time boxes keep their values.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { TE_fec_hasta->SetValue(Te_fec_desde->text()); });
    for (QRadioButton* o : optTipoFecha)
        connect(o, &QRadioButton::clicked, this, &frmServiciosEnVenta::ResaltarTipoFecha);
    // The buttons are connected to clicked, which a setChecked from code does not raise, so the
    // initial state has to be highlighted by hand.
    ResaltarTipoFecha();

    connect(cmdFiltrosGeograficos, &QPushButton::clicked, this, &frmServiciosEnVenta::AlternarFiltrosGeograficos);
    connect(cmdCancelarFiltroGeografico, &QPushButton::clicked, this, &frmServiciosEnVenta::OcultarFiltrosGeograficos);
    connect(cmdLimpiarFiltrosGeograficos, &QPushButton::clicked, this, &frmServiciosEnVenta::LimpiarFiltrosGeograficos);
    // The last argument selects the reaction pattern and the title is the one passed to the
    // picker. Both "Pasa por" combos use the same title.
    ConectarGeografico(cboRegionOrigen, cmdSeleccionarPunto1, QStringLiteral("Punto 1"), frmServiciosEnVenta_FiltrosInterno::Regiones);
    ConectarGeografico(cboRegionDestino, cmdSeleccionarPunto2, QStringLiteral("Punto 2"), frmServiciosEnVenta_FiltrosInterno::Regiones);
    ConectarGeografico(cmbParadaOrigen, cmdSeleccionarParadaOrigen, QStringLiteral("ParadaOrigen"), frmServiciosEnVenta_FiltrosInterno::Paradas);
    ConectarGeografico(cmbParadaDestino, cmdSeleccionarParadaDestino, QStringLiteral("ParadaDestino"), frmServiciosEnVenta_FiltrosInterno::Paradas);
    ConectarGeografico(cmbParadaPasaPor, cmdSeleccionarParadaPasaPor, QStringLiteral("ParadaPasaPor"), frmServiciosEnVenta_FiltrosInterno::Paradas);
    ConectarGeografico(cmbParadaPasaPor2, cmdSeleccionarParadaPasaPor2, QStringLiteral("ParadaPasaPor"), frmServiciosEnVenta_FiltrosInterno::Paradas);
    ConectarGeografico(cmbParadaNoPasaPor, cmdSeleccionarParadaNoPasaPor, QStringLiteral("ParadaNoPasaPor"), frmServiciosEnVenta_FiltrosInterno::Paradas);
    // The lines take the stops' pattern: any text change marks the button, not only the choice of
    // an item as in the lists below.
    ConectarGeografico(cmbLineas, cmdSeleccionarLineas, QStringLiteral("Lineas"), frmServiciosEnVenta_FiltrosInterno::Paradas);
    ConectarGeografico(cmbGruposServicios, cmSeleccionarGruposServicios, QStringLiteral("Grupos de Servicios"), frmServiciosEnVenta_FiltrosInterno::Grupos);
    ConectarGeografico(cmbPool, cmdSeleccionarPool, QStringLiteral("Pool"), frmServiciosEnVenta_FiltrosInterno::Listas);
    ConectarGeografico(cmbCalidades, cmdSeleccionarCalidades, QStringLiteral("Calidades"), frmServiciosEnVenta_FiltrosInterno::Listas);
    ConectarGeografico(cmbTipoServicio, cmdSeleccionarTipoServicio, QStringLiteral("Tipo de Servicio"), frmServiciosEnVenta_FiltrosInterno::Listas);
}

// Gives one geographic combo its reactions. Regiones and Paradas differ only in the validation
// used while typing, since Paradas fails at once on an empty list. Listas marks only when an item
// is chosen, and Grupos leaves typed text unvalidated until a pick or the loss of focus.
void frmServiciosEnVenta::ConectarGeografico(CuadroCombo* combo, QPushButton* selector, const QString& titulo, int patron)
{
    // The pointer is captured by value because copies of this lambda live on in the handlers
    // below, long after this method has returned.
    const auto vaciarSiInvalido = [combo] {
        if (!FuncionesVarias::ComboValidarCodigo(combo))
            combo->setEditText(QString());
    };
    if (patron != frmServiciosEnVenta_FiltrosInterno::Grupos)
        connect(combo, &QComboBox::editTextChanged, this, [this, combo, patron] {
            // Validation may write the completed text back into the combo, which raises this same
            // signal; the guard makes the nested call return at once.
            const frmServiciosEnVenta_FiltrosInterno::Reentrada r(combo);
            if (r.Repetida())
                return;
            bool elegido = false;
            // Only elegido is used here. An invalid text stays while the user is still typing and
            // is emptied later, when the focus leaves.
            if (patron == frmServiciosEnVenta_FiltrosInterno::Regiones)
                frmServiciosEnVenta_FiltrosInterno::ValidarEligiendo(false, combo, &elegido);
            else
                frmServiciosEnVenta_FiltrosInterno::ValidarCodigoEligiendo(combo, &elegido);
            // Choosing an item marks in every pattern; typing marks but in the lists.
            if (patron != frmServiciosEnVenta_FiltrosInterno::Listas || elegido)
                MarcarFiltroGeografico();
        });
    else
        // A text emptied from code still counts.
        connect(combo, &QComboBox::editTextChanged, this, [this, combo] {
            if (combo->currentText().isEmpty())
                MarcarFiltroGeografico();
        });
    // For the groups the text is checked before marking, so that the mark reflects what is left in
    // the combo and not a text about to be emptied.
    connect(combo, &QComboBox::activated, this, [this, vaciarSiInvalido, patron] {
        if (patron == frmServiciosEnVenta_FiltrosInterno::Grupos)
            vaciarSiInvalido();
        MarcarFiltroGeografico();
    });
    connect(combo, &CuadroCombo::KeyDown, this, [this, combo, titulo, patron](int* codigo, int shift) {
        // The key code arrives by pointer and is set to 0 once the picker has been handled.
        if (*codigo == 'S' && shift == 2) {
            AbrirSelector(combo, titulo);
            // These two patterns mark explicitly because their text handler may not: Grupos reacts
            // only to an emptied text and Listas only to a chosen item. The other two already mark
            // on any change of text.
            if (patron == frmServiciosEnVenta_FiltrosInterno::Grupos || patron == frmServiciosEnVenta_FiltrosInterno::Listas)
                MarcarFiltroGeografico();
            *codigo = 0;
        } else if (*codigo == Plataforma::Tecla::Enter && patron != frmServiciosEnVenta_FiltrosInterno::Grupos) {
            // The result of the search is not used; if it changes the text, the text handler above
            // follows. Lists mark here as well, because theirs marks only on a choice.
            FuncionesVarias::ComboBuscarTexto(combo);
            if (patron == frmServiciosEnVenta_FiltrosInterno::Listas)
                MarcarFiltroGeografico();
        }
    });
    connect(combo, &CuadroCombo::LostFocus, this, [this, vaciarSiInvalido, patron] {
        // Last check for every pattern: text that matches no item does not survive the loss of
        // focus. The marking comes after it, so it sees the final text.
        vaciarSiInvalido();
        if (patron == frmServiciosEnVenta_FiltrosInterno::Grupos || patron == frmServiciosEnVenta_FiltrosInterno::Listas)
            MarcarFiltroGeografico();
    });
    connect(selector, &QPushButton::clicked, this, [this, combo, titulo] { AbrirSelector(combo, titulo); });
}

void frmServiciosEnVenta::AbrirSelector(CuadroCombo* combo, const QString& titulo)
{
    // Whatever the picker returns replaces the text, an empty string included, which is why the
    // callers test for an empty combo afterwards. A changed text raises editTextChanged and so
    // runs the combo's own handling.
    combo->setEditText(FuncionesVarias::ComboSeleccionarDeGrilla(combo, titulo, true));
}

// Called when company or office changes: the services and the route on display belong to the
// previous filter and are dropped together.
void frmServiciosEnVenta::LimpiarGrillaYRecorrido()
{
    VaciarRecorrido();
    VaciarGrilla();
    panFueraLinea->hide();
}

// ---- company

void frmServiciosEnVenta::cmbEmpresa_Click()
{
    // Results are cleared before the company is validated, so they go even when the text turns out
    // to be invalid.
    LimpiarGrillaYRecorrido();
    if (basDeclaraciones::ValidarEmpresa(cmbEmpresa)) {
        // When the box was checked, this raises toggled and runs chkTodasEmpresas_Click first,
        // which loads the same lists. When it was already clear no signal comes, so the loads
        // below are needed for a change from one company to another.
        chkTodasEmpresas->setChecked(false);
        CargarLineas(cmbEmpresa->currentText());
        CargarGruposServicios(cmbEmpresa->currentText());
        CargarCalidades(cmbEmpresa->currentText());
        // Also turns "all offices" on, so an office chosen for the previous company does not carry
        // over.
        CargarOficinasTrafico();
    } else {
        // If the box was already checked no signal is raised and its handler does not run, hence
        // the two lists are also emptied here.
        chkTodasEmpresas->setChecked(true);
        cmbLineas->clear();
        cmbGruposServicios->clear();
    }
}

// Runs on each change of text but goes on to cmbEmpresa_Click only when validation settled on an
// item. The guard lasts until the end, so text changes made along the way are not validated again.
void frmServiciosEnVenta::cmbEmpresa_Change()
{
    const frmServiciosEnVenta_FiltrosInterno::Reentrada r(cmbEmpresa);
    bool elegido = false;
    if (!r.Repetida() && frmServiciosEnVenta_FiltrosInterno::ValidarEligiendo(false, cmbEmpresa, &elegido) && elegido)
        cmbEmpresa_Click();
}

void frmServiciosEnVenta::SeleccionarEmpresa()
{
    AbrirSelector(cmbEmpresa, QStringLiteral("Empresa"));
    // An empty combo after the picker means every company. A chosen one needs no step here,
    // because the new text is handled through cmbEmpresa_Change.
    if (cmbEmpresa->currentText().isEmpty()) {
        chkTodasEmpresas->setChecked(true);
        cmbLineas->clear();
        cmbGruposServicios->clear();
    }
}

void frmServiciosEnVenta::cmbEmpresa_LostFocus(QWidget* nuevo)
{
    // Going to the exit button skips validation, so a half-typed company does not hold the user
    // back with a beep and reloads.
    if (nuevo && nuevo->objectName() == QLatin1String("cmdSalir"))
        return;
    bool elegido = false;
    const bool valido = frmServiciosEnVenta_FiltrosInterno::ValidarEligiendo(SalirPresionado, cmbEmpresa, &elegido);
    if (elegido)
        cmbEmpresa_Click();
    // Both an invalid text and an empty one end as "all companies". The test on SalirPresionado
    // keeps an empty text from entering again while this block is running.
    if (!valido || (cmbEmpresa->currentText().isEmpty() && !SalirPresionado)) {
        // The flag covers processEvents, which can deliver another loss of focus before this one
        // ends. The nested call then validates with saltar true and does not treat the empty text
        // as a new case.
        SalirPresionado = true;
        cmbEmpresa->setEditText(QString());
        QApplication::beep();
        QCoreApplication::processEvents();
        SalirPresionado = false;
        chkTodasEmpresas->setChecked(true);
    }
    // Runs on every loss of focus except towards the exit button, valid text or not, and leaves
    // the office box on "all".
    CargarOficinasTrafico();
}

// Connected to toggled, so it runs for the user's click and also when code changes the box, as
// cmbEmpresa_Click does. It has to cope with a company already in the combo.
void frmServiciosEnVenta::chkTodasEmpresas_Click()
{
    LimpiarGrillaYRecorrido();
    if (chkTodasEmpresas->isChecked()) {
        {
            // Without the blocker, emptying the text would run cmbEmpresa_Change in the middle of
            // this handler.
            const QSignalBlocker bloqueo(cmbEmpresa);
            cmbEmpresa->setEditText(QString());
        }
        cmbLineas->clear();
        cmbGruposServicios->clear();
        cmbCalidades->clear();
        // Comes after the company is emptied because the office query reads the text of that
        // combo.
        CargarOficinasTrafico();
        return;
    }
    // With the box cleared and no company written, the application's own company is proposed. When
    // the box was cleared because a company had just been chosen, the text is there already and is
    // kept.
    if (cmbEmpresa->currentText().isEmpty())
        cmbEmpresa->SetText(NEEDED1::Aplicacion->Empresa);
    CargarLineas(cmbEmpresa->currentText());
    CargarGruposServicios(cmbEmpresa->currentText());
    CargarCalidades(cmbEmpresa->currentText());
    cmbEmpresa->setFocus();
}

// ---- traffic office

void frmServiciosEnVenta::cmbAgenciasTrafico_Click()
{
    // As with the company, the results go first, whatever the validation decides.
    LimpiarGrillaYRecorrido();
    if (!FuncionesVarias::ComboValidarCodigoOpcional(false, cmbAgenciasTrafico)) {
        {
            const QSignalBlocker bloqueo(cmbAgenciasTrafico);
            cmbAgenciasTrafico->setEditText(QString());
        }
        cmbLineas->clear();
        cmbGruposServicios->clear();
        // If the box was off, this runs chkTodasAgencias_Click, which finds the office text
        // already emptied and clears the grid.
        chkTodasAgencias->setChecked(true);
    } else {
        // If the box was on, this also runs chkTodasAgencias_Click, which gives the focus to the
        // combo when an office is written there.
        chkTodasAgencias->setChecked(false);
    }
}

void frmServiciosEnVenta::cmbAgenciasTrafico_LostFocus(QWidget* nuevo)
{
    // The same exemption as for the company: leaving through the exit button validates nothing.
    if (nuevo && nuevo->objectName() == QLatin1String("cmdSalir"))
        return;
    bool elegido = false;
    const bool valido = frmServiciosEnVenta_FiltrosInterno::ValidarEligiendo(SalirPresionado, cmbAgenciasTrafico, &elegido);
    if (elegido)
        cmbAgenciasTrafico_Click();
    if (!valido || (cmbAgenciasTrafico->currentText().isEmpty() && !SalirPresionado)) {
        // Raised for the same reason as in cmbEmpresa_LostFocus: processEvents may bring a second
        // loss of focus while this one is still being handled.
        SalirPresionado = true;
        {
            // Here the emptying is silent, so the grid and the lists are cleared explicitly below
            // instead of through a handler.
            const QSignalBlocker bloqueo(cmbAgenciasTrafico);
            cmbAgenciasTrafico->setEditText(QString());
        }
        VaciarGrilla();
        cmbLineas->clear();
        cmbGruposServicios->clear();
        chkTodasAgencias->setChecked(true);
        QApplication::beep();
        QCoreApplication::processEvents();
        SalirPresionado = false;
    }
}

void frmServiciosEnVenta::SeleccionarOficinaTrafico()
{
    AbrirSelector(cmbAgenciasTrafico, QStringLiteral("Oficina de Tráfico"));
    // An empty result means every office. The grid is cleared here too, because checking a box
    // that is already checked raises no signal.
    if (cmbAgenciasTrafico->currentText().isEmpty()) {
        VaciarGrilla();
        cmbLineas->clear();
        cmbGruposServicios->clear();
        chkTodasAgencias->setChecked(true);
    }
}

void frmServiciosEnVenta::chkTodasAgencias_Click()
{
    if (chkTodasAgencias->isChecked()) {
        {
            // The text is emptied silently so that the combo's handler does not validate it and
            // call back into this one.
            const QSignalBlocker bloqueo(cmbAgenciasTrafico);
            cmbAgenciasTrafico->setEditText(QString());
        }
        VaciarGrilla();
        return;
    }
    // Clearing the box without an office written proposes the office of the application.
    if (cmbAgenciasTrafico->currentText().isEmpty()) {
        cmbAgenciasTrafico->setEditText(NEEDED1::Aplicacion->Agencia);
        // The proposal stays only when the list contains it. An empty list is tested first, so no
        // search is made in it; in either failure the combo ends up empty.
        if (cmbAgenciasTrafico->count() == 0
            || FuncionesVarias::ComboBuscarCodigo(cmbAgenciasTrafico, NEEDED1::Aplicacion->Agencia) < 0)
            cmbAgenciasTrafico->setEditText(QString());
    } else {
        cmbAgenciasTrafico->setFocus();
    }
}

// ---- the lists that follow the company

void frmServiciosEnVenta::CargarLineas(const QString& empresa)
{
    // While Cargando is set the query is skipped and the list stays as it is.
    // CargarGruposServicios and CargarCalidades start the same way.
    if (Cargando)
        return;
    bool cache = false;
    // Held to the end of the method, so neither filling the list nor emptying the text reaches the
    // marking of the geographic button.
    const QSignalBlocker bloqueo(cmbLineas);
    NEEDED1::Aplicacion->ComboCargarSQL(Llamada(QStringLiteral("Servicios_Lineas_Cb")).Texto(empresa), cmbLineas, cache);
    // Loading leaves no line written: the filter starts empty and a line chosen for another
    // company does not remain.
    cmbLineas->setEditText(QString());
}

void frmServiciosEnVenta::CargarGruposServicios(const QString& empresa)
{
    if (Cargando)
        return;
    bool cache = false;
    const QSignalBlocker bloqueo(cmbGruposServicios);
    NEEDED1::Aplicacion->ComboCargarSQL(Llamada(QStringLiteral("Servicios_Grupos_Cb")).Texto(empresa), cmbGruposServicios, cache);
    // Emptied under the blocker; otherwise the groups' handler, which reacts precisely to an
    // emptied text, would run on each load.
    cmbGruposServicios->setEditText(QString());
}

void frmServiciosEnVenta::CargarCalidades(const QString& empresa)
{
    if (Cargando)
        return;
    bool cache = false;
    const QSignalBlocker bloqueo(cmbCalidades);
    NEEDED1::Aplicacion->ComboCargarSQL(Llamada(QStringLiteral("Calidades_CB")).Texto(empresa), cmbCalidades, cache);
    // As with lines and groups, a quality picked earlier is dropped on reload and has to be chosen
    // again.
    cmbCalidades->setEditText(QString());
}

// Does not look at Cargando, unlike the three loads above. The query takes the application's
// company and user as well as the company written in the filter, which is empty when all are
// wanted.
void frmServiciosEnVenta::CargarOficinasTrafico()
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    bool cache = false;
    {
        const QSignalBlocker bloqueo(cmbAgenciasTrafico);
        app.ComboCargarSQL(Llamada(QStringLiteral("Agencias_Trafico_Cb2")).Texto(app.Empresa).Texto(app.Legajo)
                               .Texto(cmbEmpresa->currentText()),
                           cmbAgenciasTrafico, cache);
    }
    // Going from off to on runs chkTodasAgencias_Click, which empties the office text and the
    // grid; when it is already on nothing more happens. In both cases the reloaded list starts
    // without an office restriction.
    chkTodasAgencias->setChecked(true);
}

// ---- switches, code and dates

void frmServiciosEnVenta::Interruptor_Click(QCheckBox* marcado)
{
    // Makes the six switches exclusive while still allowing none, since the user can clear the one
    // that is on. The signals raised here carry false and are ignored by the connection in
    // ConectarFiltros.
    for (QCheckBox* c : {chkTodos, chkActivos, chkInactivos, chkRefuerzos, chkVaciosDeLinea, chkFueraLinea})
        if (c != marcado)
            c->setChecked(false);
    // A state switch and a service code replace each other. Clearing the code calls
    // TE_Sercod_Change, which returns at once on an empty text, so the two handlers do not chase
    // each other.
    TE_Sercod->clear();
}

void frmServiciosEnVenta::TE_Sercod_Change()
{
    // An emptied code changes no other filter; this also stops the call that comes back from
    // Interruptor_Click.
    if (TE_Sercod->text().isEmpty())
        return;
    // Not blocked on purpose of effect: each emptied region goes through its own handler, which
    // refreshes the mark on the geographic button.
    cboRegionOrigen->setEditText(QString());
    cboRegionDestino->setEditText(QString());
    // Only these three give way to a code. With "Activos" on, typing the first character clears
    // it, whereas "Refuerzos", "Vacíos de Línea" and "Fuera de Línea" stay as they were.
    for (QCheckBox* c : {chkTodos, chkActivos, chkInactivos}) {
        const QSignalBlocker bloqueo(c);
        c->setChecked(false);
    }
}

void frmServiciosEnVenta::ResaltarTipoFecha()
{
    for (QRadioButton* o : optTipoFecha) {
        // The font is copied, changed and set again because a widget's font cannot be edited in
        // place. Both buttons are visited, so the one just left loses its bold type.
        QFont fuente = o->font();
        fuente.setBold(o->isChecked());
        o->setFont(fuente);
    }
}

// ---- the geographic panel

void frmServiciosEnVenta::UbicarFiltrosGeograficos()
{
    // The button sits inside the filter frame and the panel hangs from the window, so its corner
    // is translated into window coordinates before being used.
    const QPoint boton = cmdFiltrosGeograficos->mapTo(this, QPoint(0, 0));
    // Has to come before the panel's width is read: until it is sized to its contents, the
    // clamping below would work with an old width.
    picFiltrosGeograficos->adjustSize();
    // Aligned with the button, but moved left when it would pass the right edge. In a window 1000
    // wide, a panel of 700 and a button at 450 give min(450, 300) = 300. A panel of 1100 gives
    // -100, raised to 0 so that its left side stays visible.
    const int izquierda = std::max(0, std::min(boton.x(), width() - picFiltrosGeograficos->width()));
    // Placed under the button with a gap of 30 twips, which is 2 pixels at 96 dots per inch.
    picFiltrosGeograficos->move(izquierda, boton.y() + cmdFiltrosGeograficos->height()
                                               + FuncionesVarias::TwipsAPixeles(30, this, Qt::Vertical));
}

void frmServiciosEnVenta::AlternarFiltrosGeograficos()
{
    // The placement is passed as a function, not as a point, so it is computed from the button and
    // window as they are when it is called.
    PanelFlotante::Alternar(picFiltrosGeograficos, [this] { UbicarFiltrosGeograficos(); }, cboRegionOrigen);
}

void frmServiciosEnVenta::LimpiarFiltrosGeograficos()
{
    for (CuadroCombo* combo : CombosGeograficos()) {
        // Each combo is silenced while it is emptied, so the button is marked once after the loop
        // instead of at every step.
        const QSignalBlocker bloqueo(combo);
        // Selection and text are both reset: emptying the text alone would leave the old item as
        // the current one.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    MarcarFiltroGeografico();
    // The focus moves only while the panel is open; clearing the filters with it closed leaves the
    // focus where it was.
    if (!picFiltrosGeograficos->isHidden())
        cboRegionOrigen->setFocus();
}

void frmServiciosEnVenta::OcultarFiltrosGeograficos() { PanelFlotante::Ocultar(picFiltrosGeograficos, this); }
