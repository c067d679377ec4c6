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
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/PanelFlotante.h"
#include "ui/basDeclaraciones.h"

namespace {
namespace frmServiciosEnVenta_FiltrosInterno {

// How a geographic combo reacts (the panel's four patterns).
enum Patron { Regiones, Paradas, Grupos, Listas };

// Runs a combo's change handling once, however often setting its text raises it again.
class Reentrada {
public:
    // The mark is a dynamic property of the object itself, so nested guards on one combo see each
    // other while different combos do not interfere. A property never set reads as false, so the
    // first guard needs no preparation.
    explicit Reentrada(QObject* objeto) : m_objeto(objeto), m_activa(objeto->property("zolmEnCambio").toBool())
    {
        if (!m_activa)
            m_objeto->setProperty("zolmEnCambio", true);
    }
    // Only the guard that set the mark takes it off. If a nested one did, the outer handler would
    // lose its protection halfway through its work.
    ~Reentrada()
    {
        if (!m_activa)
            m_objeto->setProperty("zolmEnCambio", false);
    }
    // The guard blocks nothing by itself: each handler has to ask this and leave when it is true.
    bool Repetida() const { return m_activa; }

private:
    // Not owned; the object must outlive the guard, which writes to it again on destruction.
    QObject* m_objeto;
    // What the constructor found, not the present state: false in the outermost guard, true in the
    // ones nested inside it.
    bool m_activa;
};

// ComboValidarCodigoOpcional, telling whether it chose an item: a new one,
// or the same one over a text the user had changed.
bool ValidarEligiendo(bool saltar, QComboBox* combo, bool* elegido)
{
    // Index and text are taken before validating, since validation may change both. Example: item
    // 2 is "Norte", the user cuts the text to "Nor" and validation settles on item 2 again. The
    // index is equal, but "Nor" differs from "Norte", so it counts as a choice.
    const int antes = combo->currentIndex();
    const QString texto = combo->currentText();
    const bool valido = FuncionesVarias::ComboValidarCodigoOpcional(saltar, combo);
    const int despues = combo->currentIndex();
    *elegido = valido && !saltar && !texto.isEmpty() && despues >= 0
               && (despues != antes || texto != combo->itemText(despues));
    // Validity and choice are two answers: a text may be accepted with no item chosen, and then
    // *elegido is false. With saltar it is false whatever the text.
    return valido;
}

// ComboValidarCodigo, the same way.
bool ValidarCodigoEligiendo(QComboBox* combo, bool* elegido)
{
    // A combo with no items is refused outright, even with an empty text, and the validation is
    // not run.
    if (combo->count() == 0) {
        *elegido = false;
        return false;
    }
    return ValidarEligiendo(false, combo, elegido);
}

// The new combo belongs to padre, which deletes it. The name given here is also its objectName.
CuadroCombo* Combo(QWidget* padre, const char* nombre, const QString& ayuda, int ancho)
{
    auto* c = new CuadroCombo(padre);
    c->setObjectName(QLatin1String(nombre));
    c->setToolTip(ayuda);
    c->setMinimumWidth(ancho);
    // With this policy the size hint follows the minimum length of 8 characters and not the
    // longest item, so lists loaded later do not widen the panel.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    return c;
}

} // namespace frmServiciosEnVenta_FiltrosInterno
} // namespace

// ---- the controls

void frmServiciosEnVenta::CrearFiltros()
{
    // Creates the controls and lays them out, but connects none of them; ConectarFiltros does that
    // and needs these pointers already set.
    QWidget* f = SSFrame2;
    cmbEmpresa = frmServiciosEnVenta_FiltrosInterno::Combo(f, "cmbEmpresa", QStringLiteral("CTRL-S para la selección de empresas"), 150);
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    chkTodasEmpresas = new QCheckBox(QStringLiteral("Tod&as"), f);
    chkTodasEmpresas->setObjectName(QStringLiteral("chkTodasEmpresas"));
    cmbAgenciasTrafico = frmServiciosEnVenta_FiltrosInterno::Combo(f, "cmbAgenciasTrafico", QString(), 150);
    cmdSeleccionarOficinaTrafico = Control<QPushButton>("cmdSeleccionarOficinaTrafico");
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
    // As wide as what they show, never squeezed by the row.
    for (fpDateTime* hora : {txtHoraDesde, txtHoraHasta}) {
        hora->SetFormato(QStringLiteral("HH:mm"));
        // Measured from the font in use, plus 14 pixels, so the digits still fit when the font
        // differs between machines.
        hora->setMinimumWidth(hora->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 14);
        hora->setMaximumWidth(56);
    }
    for (fpDateTime* fecha : {Te_fec_desde, TE_fec_hasta}) {
        fecha->setMinimumWidth(fecha->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 14);
        fecha->setMaximumWidth(96);
    }
    cmdIgual = new QPushButton(QStringLiteral("="), f);
    cmdIgual->setObjectName(QStringLiteral("cmdIgual"));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    // Inside a QDialog an auto-default button can be pressed by Enter from another field; turning
    // it off keeps Enter in a filter from copying the date.
    cmdIgual->setAutoDefault(false);
    cmdIgual->setFixedWidth(26);
    optTipoFecha[0] = new QRadioButton(QStringLiteral("Comen&zando"), f);
    optTipoFecha[1] = new QRadioButton(QStringLiteral("Te&rminando"), f);
    for (int i = 0; i < 2; ++i) {
        optTipoFecha[i]->setObjectName(QStringLiteral("optTipoFecha"));
        // Both buttons carry the same objectName, so Index tells them apart: 0 for "Comenzando", 1
        // for "Terminando".
        optTipoFecha[i]->setProperty("Index", i);
    }
    // Radio buttons under one parent exclude each other, so from here on one of the two stays
    // checked. The bold type is not set here; ConectarFiltros asks for it at the end of its own
    // date setup.
    optTipoFecha[0]->setChecked(true);
    TE_Sercod = new fpText(f);
    TE_Sercod->setObjectName(QStringLiteral("TE_Sercod"));
    TE_Sercod->setMaximumWidth(70);
    const auto casilla = [f](const char* nombre, const QString& texto) {
        auto* c = new QCheckBox(texto, f);
        c->setObjectName(QLatin1String(nombre));
        return c;
    };
    // Check boxes do not exclude one another by themselves; Interruptor_Click makes these six
    // behave so.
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
    // The alert frame stands in a place of its own, kept while it is hidden
    // (CrearAlertasCNRT sizes it): the filters never move when it shows.
    auto* lugarAlertas = new QWidget(f);
    fraAlertasCNRT = new QGroupBox(lugarAlertas);
    fraAlertasCNRT->setObjectName(QStringLiteral("fraAlertasCNRT"));
    fraAlertasCNRT->hide();

    // "Servicio" stands over its field.
    auto* lblServicio = new QLabel(QStringLiteral("&Servicio"), f);
    // The label sits in the row above its field, so the link is made by hand: it lets Alt+S, from
    // the "&" in the text, move the focus to TE_Sercod.
    lblServicio->setBuddy(TE_Sercod);
    namespace F = Formulario;
    // The first row holds more cells than the second: those marked Ocupa(1, 2) have no counterpart
    // below. A cell added to one row shifts the ones after it, so both rows have to be changed
    // together.
    F::Poner(f, F::Campos({
        {"&Empresa", F::Fila({F::Control(cmbEmpresa).Estira(1), cmdSeleccionarEmpresa, chkTodasEmpresas}).Espaciado(2),
         "&Desde", F::Fila({Te_fec_desde, txtHoraDesde, cmdIgual}).Espaciado(2), optTipoFecha[0], lblServicio,
         F::Campos({{chkTodos, chkRefuerzos}, {chkActivos, chkVaciosDeLinea}, {chkInactivos, chkFueraLinea}})
             .Espaciado(6, 0)
             .EstiraColumna(1, 0)
             .Ocupa(1, 2),
         F::Control(cmdFiltrosGeograficos).Ocupa(1, 2), F::Control(lugarAlertas).Ocupa(1, 2), F::Estirar()},
        {"O&ficina de Trafico",
         F::Fila({F::Control(cmbAgenciasTrafico).Estira(1), cmdSeleccionarOficinaTrafico, chkTodasAgencias}).Espaciado(2),
         "&Hasta", F::Fila({TE_fec_hasta, txtHoraHasta, F::Estirar()}).Espaciado(2), optTipoFecha[1], TE_Sercod},
    }).Margenes(6, 4, 6, 4).Espaciado(6, 3).EstiraColumna(1, 2));
}

void frmServiciosEnVenta::CrearFiltrosGeograficos()
{
    // Child of the form and not of SSFrame2: Qt clips a child to its parent, so inside the filter
    // frame the panel could not drop down over the rest of the form.
    picFiltrosGeograficos = new QFrame(this);
    picFiltrosGeograficos->setObjectName(QStringLiteral("picFiltrosGeograficos"));
    picFiltrosGeograficos->setFrameShape(QFrame::Panel);
    picFiltrosGeograficos->setFrameShadow(QFrame::Raised);
    picFiltrosGeograficos->setLineWidth(2);
    // A child widget does not fill its background by default; without this the controls underneath
    // would show through the gaps between the combos.
    picFiltrosGeograficos->setAutoFillBackground(true);
    Frame2 = new QFrame(picFiltrosGeograficos);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Although its name speaks of cancelling, it reads "Aceptar" and its click only hides the
    // panel. The filters chosen stay in force.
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
    cmdSeleccionarPunto1 = Control<QPushButton>("cmdSeleccionarPunto1");
    cmdSeleccionarPunto2 = Control<QPushButton>("cmdSeleccionarPunto2");
    cmdSeleccionarParadaOrigen = Control<QPushButton>("cmdSeleccionarParadaOrigen");
    cmdSeleccionarParadaDestino = Control<QPushButton>("cmdSeleccionarParadaDestino");
    cmdSeleccionarParadaPasaPor = Control<QPushButton>("cmdSeleccionarParadaPasaPor");
    cmdSeleccionarParadaPasaPor2 = Control<QPushButton>("cmdSeleccionarParadaPasaPor2");
    cmdSeleccionarParadaNoPasaPor = Control<QPushButton>("cmdSeleccionarParadaNoPasaPor");
    cmdSeleccionarLineas = Control<QPushButton>("cmdSeleccionarLineas");
    cmSeleccionarGruposServicios = Control<QPushButton>("cmSeleccionarGruposServicios");
    cmdSeleccionarPool = Control<QPushButton>("cmdSeleccionarPool");
    cmdSeleccionarCalidades = Control<QPushButton>("cmdSeleccionarCalidades");
    cmdSeleccionarTipoServicio = Control<QPushButton>("cmdSeleccionarTipoServicio");
    namespace F = Formulario;
    // Four rows of three groups, each group a label, its combo and its picker button.
    F::Marco(picCombos, F::Campos({
        {"Prov. Origen", cboRegionOrigen, cmdSeleccionarPunto1, "Prov. Destino", cboRegionDestino, cmdSeleccionarPunto2,
         "Linea", cmbLineas, cmdSeleccionarLineas},
        {"Parada Origen", cmbParadaOrigen, cmdSeleccionarParadaOrigen, "Parada Destino", cmbParadaDestino,
         cmdSeleccionarParadaDestino, "Grupo", cmbGruposServicios, cmSeleccionarGruposServicios},
        {"Pasa por", cmbParadaPasaPor, cmdSeleccionarParadaPasaPor, "Pasa por 2", cmbParadaPasaPor2,
         cmdSeleccionarParadaPasaPor2, "&Pool", cmbPool, cmdSeleccionarPool},
        {"No pasa por", cmbParadaNoPasaPor, cmdSeleccionarParadaNoPasaPor, "Calidades", cmbCalidades,
         cmdSeleccionarCalidades, "Tipo Servicio", cmbTipoServicio, cmdSeleccionarTipoServicio},
    }).Margenes(0).Espaciado(4, 3).EstiraColumna(1, 0));
    F::Marco(picFiltrosGeograficos, F::Fila({Frame2, F::Control(picCombos).Estira(1)}).Margenes(6));
    // Starts closed; UbicarFiltrosGeograficos works out its place when it is opened, so no
    // position is set here.
    picFiltrosGeograficos->hide();
}

QList<CuadroCombo*> frmServiciosEnVenta::CombosGeograficos() const
{
    // LimpiarFiltrosGeograficos walks this list, so a combo added to the panel but not here would
    // keep its value after "Limpiar". The order is not the one on screen.
    return {cboRegionOrigen, cboRegionDestino, cmbParadaOrigen, cmbParadaDestino, cmbParadaPasaPor, cmbLineas,
            cmbGruposServicios, cmbPool, cmbCalidades, cmbParadaPasaPor2, cmbParadaNoPasaPor, cmbTipoServicio};
}

// ---- the handlers

void frmServiciosEnVenta::ConectarFiltros()
{
    // The controls must exist by now, so CrearFiltros and CrearFiltrosGeograficos have to run
    // first. Two signals are needed: editTextChanged comes from typing and from code, activated
    // only from the user picking an item in the list.
    connect(cmbEmpresa, &QComboBox::editTextChanged, this, &frmServiciosEnVenta::cmbEmpresa_Change);
    connect(cmbEmpresa, &QComboBox::activated, this, &frmServiciosEnVenta::cmbEmpresa_Click);
    // The widget that has the focus at that moment goes along, so the handler can stand aside when
    // the user is on the way to cmdSalir.
    connect(cmbEmpresa, &CuadroCombo::LostFocus, this, [this] { cmbEmpresa_LostFocus(QApplication::focusWidget()); });
    connect(cmbEmpresa, &CuadroCombo::KeyDown, this, [this](int* codigo, int) {
        // An item set from code does not raise activated, so after a successful search the
        // company's handling is called by hand. When nothing is found, nothing is reloaded.
        if (*codigo == Plataforma::Tecla::Enter && FuncionesVarias::ComboBuscarTexto(cmbEmpresa))
            cmbEmpresa_Click();
    });
    ComboBusqueda* empresa = ComboBusqueda::Unir(cmbEmpresa, cmdSeleccionarEmpresa,
                                                 {.Titulo = QStringLiteral("Empresa"),
                                                  .AyudaBoton = QStringLiteral("Selección de empresas (CTRL-S sobre el combo)")});
    connect(empresa, &ComboBusqueda::Elegido, this, &frmServiciosEnVenta::EmpresaSeleccionada);
    connect(chkTodasEmpresas, &QCheckBox::toggled, this, &frmServiciosEnVenta::chkTodasEmpresas_Click);

    connect(cmbAgenciasTrafico, &QComboBox::editTextChanged, this, [this] {
        // The guard needs a name: an unnamed temporary would end with its own statement. It lives
        // until the lambda returns and so also covers cmbAgenciasTrafico_Click.
        const frmServiciosEnVenta_FiltrosInterno::Reentrada r(cmbAgenciasTrafico);
        bool elegido = false;
        if (!r.Repetida() && frmServiciosEnVenta_FiltrosInterno::ValidarEligiendo(false, cmbAgenciasTrafico, &elegido) && elegido)
            cmbAgenciasTrafico_Click();
    });
    connect(cmbAgenciasTrafico, &QComboBox::activated, this, &frmServiciosEnVenta::cmbAgenciasTrafico_Click);
    connect(cmbAgenciasTrafico, &CuadroCombo::LostFocus, this,
            [this] { cmbAgenciasTrafico_LostFocus(QApplication::focusWidget()); });
    // This combo has no Ctrl+S, in keeping with the empty tooltip it gets in CrearFiltros; the
    // picker opens from its button.
    ComboBusqueda* oficina = ComboBusqueda::Unir(cmbAgenciasTrafico, cmdSeleccionarOficinaTrafico,
                                                 {.Titulo = QStringLiteral("Oficina de Tráfico"),
                                                  .CtrlS = ComboBusqueda::Atajo::Ninguno});
    connect(oficina, &ComboBusqueda::Elegido, this, &frmServiciosEnVenta::OficinaSeleccionada);
    connect(chkTodasAgencias, &QCheckBox::toggled, this, &frmServiciosEnVenta::chkTodasAgencias_Click);

    for (QCheckBox* c : {chkTodos, chkActivos, chkInactivos, chkRefuerzos, chkVaciosDeLinea, chkFueraLinea})
        connect(c, &QCheckBox::toggled, this, [this, c](bool marcado) {
            // Only switching on counts. Interruptor_Click switches the others off, which raises
            // toggled(false) on them; reacting to that too would make the boxes call each other.
            if (marcado)
                Interruptor_Click(c);
        });
    connect(TE_Sercod, &QLineEdit::textChanged, this, &frmServiciosEnVenta::TE_Sercod_Change);
    // Copies the date alone; the two hours keep what they had.
    connect(cmdIgual, &QPushButton::clicked, this, [this] { TE_fec_hasta->SetValue(Te_fec_desde->text()); });
    for (QRadioButton* o : optTipoFecha)
        connect(o, &QRadioButton::clicked, this, &frmServiciosEnVenta::ResaltarTipoFecha);
    // setChecked in CrearFiltros does not raise clicked, so the first highlight has to be asked
    // for here.
    ResaltarTipoFecha();

    connect(cmdFiltrosGeograficos, &QPushButton::clicked, this, &frmServiciosEnVenta::AlternarFiltrosGeograficos);
    connect(cmdCancelarFiltroGeografico, &QPushButton::clicked, this, &frmServiciosEnVenta::OcultarFiltrosGeograficos);
    connect(cmdLimpiarFiltrosGeograficos, &QPushButton::clicked, this, &frmServiciosEnVenta::LimpiarFiltrosGeograficos);
    const QString regiones = QStringLiteral("Selección de regiones (CTRL-S sobre el combo)");
    const QString paradas = QStringLiteral("Selección de paradas (CTRL-S sobre el combo)");
    using I = frmServiciosEnVenta_FiltrosInterno::Patron;
    // The table lives only during this call, which is enough: ConectarGeografico captures the
    // combo pointer and the pattern by value. The lines combo follows the stops' pattern, as the
    // two need the same checks.
    const struct {
        CuadroCombo* combo;
        QPushButton* boton;
        const char* titulo;
        QString ayuda;
        I patron;
    } geograficos[] = {
        {cboRegionOrigen, cmdSeleccionarPunto1, "Punto 1", regiones, I::Regiones},
        {cboRegionDestino, cmdSeleccionarPunto2, "Punto 2", regiones, I::Regiones},
        {cmbParadaOrigen, cmdSeleccionarParadaOrigen, "ParadaOrigen", paradas, I::Paradas},
        {cmbParadaDestino, cmdSeleccionarParadaDestino, "ParadaDestino", paradas, I::Paradas},
        {cmbParadaPasaPor, cmdSeleccionarParadaPasaPor, "ParadaPasaPor", paradas, I::Paradas},
        {cmbParadaPasaPor2, cmdSeleccionarParadaPasaPor2, "ParadaPasaPor", paradas, I::Paradas},
        {cmbParadaNoPasaPor, cmdSeleccionarParadaNoPasaPor, "ParadaNoPasaPor", paradas, I::Paradas},
        {cmbLineas, cmdSeleccionarLineas, "Lineas", QStringLiteral("Selección de lineas (CTRL-S sobre el combo)"), I::Paradas},
        {cmbGruposServicios, cmSeleccionarGruposServicios, "Grupos de Servicios",
         QStringLiteral("Selección de grupos de servicios (CTRL-S sobre el combo)"), I::Grupos},
        {cmbPool, cmdSeleccionarPool, "Pool", QStringLiteral("Selección de pool (CTRL-S sobre el combo)"), I::Listas},
        {cmbCalidades, cmdSeleccionarCalidades, "Calidades", QStringLiteral("Selección de calidades (CTRL-S sobre el combo)"),
         I::Listas},
        {cmbTipoServicio, cmdSeleccionarTipoServicio, "Tipo de Servicio",
         QStringLiteral("Selección de tipo de servicio (CTRL-S sobre el combo)"), I::Listas},
    };
    for (const auto& g : geograficos)
        ConectarGeografico(g.combo, g.boton, QString::fromUtf8(g.titulo), g.ayuda, g.patron);
}

// The four patterns differ in when a text is checked and when the button is marked. Regions and
// stops check and mark on text changes, stops also refusing an empty list. Lists check on text
// changes but mark only when an item was chosen. Groups ignore typing until an item is picked or
// the focus leaves.
void frmServiciosEnVenta::ConectarGeografico(CuadroCombo* combo, QPushButton* selector, const QString& titulo,
                                             const QString& ayuda, int patron)
{
    // The picker from its button or Ctrl+S (on the key's press); Enter finds the text but in the groups.
    const bool conEnter = patron != frmServiciosEnVenta_FiltrosInterno::Grupos;
    ComboBusqueda* busqueda = ComboBusqueda::Unir(
        combo, selector,
        {.Titulo = titulo,
         .AyudaBoton = ayuda,
         .CtrlS = ComboBusqueda::Atajo::AlPulsar,
         .Enter = conEnter ? ComboBusqueda::ConEnter::BuscaTexto : ComboBusqueda::ConEnter::Nada,
         .EnterRetieneFoco = false});
    // Regions and stops are left out because their text handler marks already; groups and lists
    // can take a picked item without that handler marking.
    if (patron == frmServiciosEnVenta_FiltrosInterno::Grupos || patron == frmServiciosEnVenta_FiltrosInterno::Listas)
        connect(busqueda, &ComboBusqueda::Elegido, this, [this] { MarcarFiltroGeografico(); });
    // The combo is captured by value because the connections below outlive this call. Emptying the
    // text raises editTextChanged, so the clearing reaches the marking too.
    const auto vaciarSiInvalido = [combo] {
        if (!FuncionesVarias::ComboValidarCodigo(combo))
            combo->setEditText(QString());
    };
    if (patron != frmServiciosEnVenta_FiltrosInterno::Grupos)
        connect(combo, &QComboBox::editTextChanged, this, [this, combo, patron] {
            // Validation may rewrite the text, which raises this signal again from inside; the
            // nested call leaves at once and the outer one marks a single time.
            const frmServiciosEnVenta_FiltrosInterno::Reentrada r(combo);
            if (r.Repetida())
                return;
            bool elegido = false;
            // Whether the text is valid is ignored on purpose of typing: a half-written name must
            // not be wiped between two keys. Invalid text is emptied only when the focus leaves.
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
            // Any other text in the groups waits for a pick or for the focus to leave.
            if (combo->currentText().isEmpty())
                MarcarFiltroGeografico();
        });
    connect(combo, &QComboBox::activated, this, [this, vaciarSiInvalido, patron] {
        // Groups are not validated while the text changes, so a picked item is checked here,
        // before marking, so that the mark reflects what remains in the combo.
        if (patron == frmServiciosEnVenta_FiltrosInterno::Grupos)
            vaciarSiInvalido();
        MarcarFiltroGeografico();
    });
    if (patron == frmServiciosEnVenta_FiltrosInterno::Listas)
        connect(combo, &CuadroCombo::KeyDown, this, [this](int* codigo, int) {
            // Enter on an unchanged text raises no editTextChanged, so the lists mark here as
            // well.
            if (*codigo == Plataforma::Tecla::Enter)
                MarcarFiltroGeografico();
        });
    connect(combo, &CuadroCombo::LostFocus, this, [this, vaciarSiInvalido, patron] {
        // Validate first, mark second: the other way round, the button could be marked for a text
        // that is about to be emptied. Regions and stops need no marking of their own here, since
        // emptying them goes through their text handler.
        vaciarSiInvalido();
        if (patron == frmServiciosEnVenta_FiltrosInterno::Grupos || patron == frmServiciosEnVenta_FiltrosInterno::Listas)
            MarcarFiltroGeografico();
    });
}

void frmServiciosEnVenta::LimpiarGrillaYRecorrido()
{
    // The rows and the route on screen belong to the previous filter; they are cleared as soon as
    // company or office changes, so old results never stand beside a new filter.
    VaciarRecorrido();
    VaciarGrilla();
    panFueraLinea->hide();
}

// ---- company

void frmServiciosEnVenta::cmbEmpresa_Click()
{
    // Cleared before validating, so both outcomes below start from an empty board.
    LimpiarGrillaYRecorrido();
    if (basDeclaraciones::ValidarEmpresa(cmbEmpresa)) {
        // Kept only after the company passed validation, so a rejected text never replaces the
        // last accepted one.
        UltimaEmpresaAceptada = cmbEmpresa->currentText();
        // If the box was on, this raises toggled and chkTodasEmpresas_Click runs before the next
        // line. The company text is already in place, so that handler does not put the default
        // company over it.
        chkTodasEmpresas->setChecked(false);
        CargarLineas(cmbEmpresa->currentText());
        CargarGruposServicios(cmbEmpresa->currentText());
        CargarCalidades(cmbEmpresa->currentText());
        // Goes with the company too: the query takes the company's text, and the office choice
        // returns to "all".
        CargarOficinasTrafico();
    } else {
        // If the box was off, its handler empties the company and the dependent lists. If it was
        // already on, toggled is not raised, and the two clears below do that work.
        chkTodasEmpresas->setChecked(true);
        cmbLineas->clear();
        cmbGruposServicios->clear();
    }
}

void frmServiciosEnVenta::cmbEmpresa_Change()
{
    // The guard stays up during cmbEmpresa_Click, so text changes made there do not start the
    // handling again. Typing that chooses no item does nothing, which spares a round of queries
    // per key.
    const frmServiciosEnVenta_FiltrosInterno::Reentrada r(cmbEmpresa);
    bool elegido = false;
    if (!r.Repetida() && frmServiciosEnVenta_FiltrosInterno::ValidarEligiendo(false, cmbEmpresa, &elegido) && elegido)
        cmbEmpresa_Click();
}

void frmServiciosEnVenta::EmpresaSeleccionada()
{
    // Handles only a picker that left no company, which then means all of them; with a company in
    // the box nothing is done here.
    if (cmbEmpresa->currentText().isEmpty()) {
        chkTodasEmpresas->setChecked(true);
        cmbLineas->clear();
        cmbGruposServicios->clear();
    }
}

void frmServiciosEnVenta::cmbEmpresa_LostFocus(QWidget* nuevo)
{
    // Found by object name, so renaming cmdSalir would break this. On the way out there is no
    // validation, no beep and no query.
    if (nuevo && nuevo->objectName() == QLatin1String("cmdSalir"))
        return;
    bool elegido = false;
    // SalirPresionado goes in as saltar: while it is true no choice is reported, so
    // cmbEmpresa_Click is not called.
    const bool valido = frmServiciosEnVenta_FiltrosInterno::ValidarEligiendo(SalirPresionado, cmbEmpresa, &elegido);
    if (elegido)
        cmbEmpresa_Click();
    // An empty company leads here even if validation accepts it: the field may not be left blank
    // without the "all" box being ticked.
    if (!valido || (cmbEmpresa->currentText().isEmpty() && !SalirPresionado)) {
        // Raised while the text is emptied, so a loss of focus arising in these lines does not
        // treat the empty text as an error again. It is lowered before the box is ticked.
        SalirPresionado = true;
        cmbEmpresa->setEditText(QString());
        QApplication::beep();
        SalirPresionado = false;
        chkTodasEmpresas->setChecked(true);
    }
    // Runs for valid and rejected companies alike, and by way of CargarOficinasTrafico leaves "all
    // offices" ticked.
    CargarOficinasTrafico();
}

void frmServiciosEnVenta::chkTodasEmpresas_Click()
{
    // Runs on ticking and on unticking, since both change what the next search would return.
    LimpiarGrillaYRecorrido();
    if (chkTodasEmpresas->isChecked()) {
        {
            // Without the blocker, emptying the text would run cmbEmpresa_Change from within this
            // handler. The inner braces end the block before the lists are touched.
            const QSignalBlocker bloqueo(cmbEmpresa);
            cmbEmpresa->setEditText(QString());
        }
        cmbLineas->clear();
        cmbGruposServicios->clear();
        cmbCalidades->clear();
        CargarOficinasTrafico();
        return;
    }
    // Unticked by hand, the box leaves no company, so the application's own is proposed. When
    // cmbEmpresa_Click unticked it, the chosen company is present and is kept.
    if (cmbEmpresa->currentText().isEmpty())
        cmbEmpresa->SetText(Aplicacion()->Empresa);
    CargarLineas(cmbEmpresa->currentText());
    CargarGruposServicios(cmbEmpresa->currentText());
    CargarCalidades(cmbEmpresa->currentText());
    // Lets the user replace the proposed company at once.
    cmbEmpresa->setFocus();
}

// ---- traffic office

void frmServiciosEnVenta::cmbAgenciasTrafico_Click()
{
    LimpiarGrillaYRecorrido();
    // Validated again although the text handler has already done it, because activated calls this
    // method directly.
    if (!FuncionesVarias::ComboValidarCodigoOpcional(false, cmbAgenciasTrafico)) {
        {
            const QSignalBlocker bloqueo(cmbAgenciasTrafico);
            cmbAgenciasTrafico->setEditText(QString());
        }
        cmbLineas->clear();
        cmbGruposServicios->clear();
        // If the box was off, its handler also runs and empties text and grid; the lists are
        // cleared here because that handler leaves them alone.
        chkTodasAgencias->setChecked(true);
    } else {
        // Unticking raises chkTodasAgencias_Click, which finds an office in the text and merely
        // returns the focus to the combo.
        chkTodasAgencias->setChecked(false);
    }
}

void frmServiciosEnVenta::cmbAgenciasTrafico_LostFocus(QWidget* nuevo)
{
    // As with the company, leaving for cmdSalir checks nothing.
    if (nuevo && nuevo->objectName() == QLatin1String("cmdSalir"))
        return;
    bool elegido = false;
    const bool valido = frmServiciosEnVenta_FiltrosInterno::ValidarEligiendo(SalirPresionado, cmbAgenciasTrafico, &elegido);
    if (elegido)
        cmbAgenciasTrafico_Click();
    // Same rule as the company: blank or invalid means "all offices", with a beep to say that the
    // text was dropped.
    if (!valido || (cmbAgenciasTrafico->currentText().isEmpty() && !SalirPresionado)) {
        SalirPresionado = true;
        {
            const QSignalBlocker bloqueo(cmbAgenciasTrafico);
            cmbAgenciasTrafico->setEditText(QString());
        }
        // Cleared explicitly because the box may already be ticked; setChecked(true) then raises
        // no signal and its handler would not empty the grid.
        VaciarGrilla();
        cmbLineas->clear();
        cmbGruposServicios->clear();
        chkTodasAgencias->setChecked(true);
        QApplication::beep();
        SalirPresionado = false;
    }
}

void frmServiciosEnVenta::OficinaSeleccionada()
{
    // An empty pick means all offices. The grid is emptied here for the same reason as on losing
    // focus: a box already ticked stays silent.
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
            // Blocked so that the emptied text does not go through the validation in the combo's
            // own text handler.
            const QSignalBlocker bloqueo(cmbAgenciasTrafico);
            cmbAgenciasTrafico->setEditText(QString());
        }
        VaciarGrilla();
        return;
    }
    // Unticked with no office in place: the user's own agency is proposed, but only if the list
    // offers it.
    if (cmbAgenciasTrafico->currentText().isEmpty()) {
        cmbAgenciasTrafico->setEditText(Aplicacion()->Agencia);
        // The count is tested first, so an empty list is never searched. A negative result means
        // the agency is not among the items: with offices 10 and 20 loaded and agency 30, the text
        // goes back to empty.
        if (cmbAgenciasTrafico->count() == 0
            || FuncionesVarias::ComboBuscarCodigo(cmbAgenciasTrafico, Aplicacion()->Agencia) < 0)
            cmbAgenciasTrafico->setEditText(QString());
    } else {
        cmbAgenciasTrafico->setFocus();
    }
}

// ---- the lists that follow the company

void frmServiciosEnVenta::CargarLineas(const QString& empresa)
{
    // While Cargando is set no query runs and the list stays as it was.
    if (Cargando)
        return;
    bool cache = false;
    // Filling the combo and emptying its text would otherwise raise editTextChanged and mark the
    // geographic button with no action by the user.
    const QSignalBlocker bloqueo(cmbLineas);
    Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Servicios_Lineas_Cb")).Texto(empresa), cmbLineas, cache);
    // Qt makes the first item current when an empty combo is filled; emptying the text keeps that
    // first line from looking like a chosen filter.
    cmbLineas->setEditText(QString());
}

void frmServiciosEnVenta::CargarGruposServicios(const QString& empresa)
{
    if (Cargando)
        return;
    bool cache = false;
    // Groups mark on an empty text, so without the blocker the reset below would count as a change
    // of filter.
    const QSignalBlocker bloqueo(cmbGruposServicios);
    Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Servicios_Grupos_Cb")).Texto(empresa), cmbGruposServicios, cache);
    cmbGruposServicios->setEditText(QString());
}

void frmServiciosEnVenta::CargarCalidades(const QString& empresa)
{
    if (Cargando)
        return;
    bool cache = false;
    // Held until the method returns, so it covers both the load and the reset of the text.
    const QSignalBlocker bloqueo(cmbCalidades);
    Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Calidades_CB")).Texto(empresa), cmbCalidades, cache);
    cmbCalidades->setEditText(QString());
}

// Unlike the three loads above, this one does not look at Cargando, so it queries whenever it is
// called.
void frmServiciosEnVenta::CargarOficinasTrafico()
{
    ClsAplicacion& app = *Aplicacion();
    bool cache = false;
    {
        const QSignalBlocker bloqueo(cmbAgenciasTrafico);
        // Takes the application's company and Legajo plus the company in the filter; that last
        // text is empty when all companies are chosen.
        app.ComboCargarSQL(Llamada(QStringLiteral("Agencias_Trafico_Cb2")).Texto(app.Empresa).Texto(app.Legajo)
                               .Texto(cmbEmpresa->currentText()),
                           cmbAgenciasTrafico, cache);
    }
    // Set once the blocker is gone. If the box was off, its handler runs now and empties both the
    // office text and the grid.
    chkTodasAgencias->setChecked(true);
}

// ---- switches, code and dates

void frmServiciosEnVenta::Interruptor_Click(QCheckBox* marcado)
{
    // Leaves at most the box just ticked on. Example: with Activos on, ticking Refuerzos switches
    // Activos off, and the toggled(false) this raises is ignored in ConectarFiltros. Unticking the
    // last one leaves all six off.
    for (QCheckBox* c : {chkTodos, chkActivos, chkInactivos, chkRefuerzos, chkVaciosDeLinea, chkFueraLinea})
        if (c != marcado)
            c->setChecked(false);
    // States and service code exclude each other here; the empty text this produces is ignored by
    // TE_Sercod_Change.
    TE_Sercod->clear();
}

void frmServiciosEnVenta::TE_Sercod_Change()
{
    // An emptied code changes no other filter. It also ends the call that comes from
    // Interruptor_Click, which would otherwise untick the box the user has just ticked.
    if (TE_Sercod->text().isEmpty())
        return;
    // Both regions go through their text handlers, so the mark on the filters button is brought up
    // to date as well.
    cboRegionOrigen->setEditText(QString());
    cboRegionDestino->setEditText(QString());
    // Only these three give way to a code; Refuerzos, Vacíos de Línea and Fuera de Línea keep
    // their state.
    for (QCheckBox* c : {chkTodos, chkActivos, chkInactivos}) {
        const QSignalBlocker bloqueo(c);
        c->setChecked(false);
    }
}

void frmServiciosEnVenta::ResaltarTipoFecha()
{
    // Both buttons are redone on each call, as one gains the bold type when the other loses it.
    for (QRadioButton* o : optTipoFecha) {
        QFont fuente = o->font();
        fuente.setBold(o->isChecked());
        o->setFont(fuente);
    }
}

// ---- the geographic panel

void frmServiciosEnVenta::UbicarFiltrosGeograficos()
{
    // Panel and button have different parents, so the button's corner is turned into the form's
    // coordinates, the ones move expects.
    const QPoint boton = cmdFiltrosGeograficos->mapTo(this, QPoint(0, 0));
    // Has to come before the width is read below, or the limit would be worked out from an old
    // size.
    picFiltrosGeograficos->adjustSize();
    // Aligned with the button but kept within the form. With a form of 1000, a panel of 700 and
    // the button at 450, the left edge is min(450, 300) = 300. A panel of 1200 gives -200, which
    // max turns into 0, so its left side stays visible.
    const int izquierda = std::max(0, std::min(boton.x(), width() - picFiltrosGeograficos->width()));
    // Just below the button, with a gap of 30 twips; at 1440 twips to the inch that is 2 pixels on
    // a 96 dpi screen.
    picFiltrosGeograficos->move(izquierda, boton.y() + cmdFiltrosGeograficos->height()
                                               + FuncionesVarias::TwipsAPixeles(30, this, Qt::Vertical));
}

void frmServiciosEnVenta::AlternarFiltrosGeograficos()
{
    // The placing goes in as a callback, so it uses the button position and form width of the
    // moment it is called.
    PanelFlotante::Alternar(picFiltrosGeograficos, [this] { UbicarFiltrosGeograficos(); }, cboRegionOrigen);
}

void frmServiciosEnVenta::LimpiarFiltrosGeograficos()
{
    for (CuadroCombo* combo : CombosGeograficos()) {
        // Keeps the twelve combos from running their handlers one after another; the single
        // marking after the loop replaces them.
        const QSignalBlocker bloqueo(combo);
        // Index and text are reset separately: on an editable combo, emptying the text leaves the
        // current item selected underneath.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    MarcarFiltroGeografico();
    // Clearing can also be asked for while the panel is closed, and then the focus must not go to
    // a combo nobody can see.
    if (!picFiltrosGeograficos->isHidden())
        cboRegionOrigen->setFocus();
}

// Hides the panel and touches no combo, so its filters still count in the next search.
void frmServiciosEnVenta::OcultarFiltrosGeograficos() { PanelFlotante::Ocultar(picFiltrosGeograficos, this); }
