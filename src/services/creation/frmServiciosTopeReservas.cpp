/*
 * Edits how many seats may be reserved on a service or a model, for how long and until when, with
 * a second set of values for reservations en route. Design prepares the controls and calls Cargar,
 * which reads the unit limits and then the stored record; Aceptar validates and saves. Each cap is
 * either a quantity or a percentage, and ElegirTipo keeps the options, the enabled field and the
 * stored kind in step for both Tope groups. The time fields are bounded by one shared limit,
 * m_valor, which AplicarUnidad converts to the unit chosen in each combo. The member Llamada
 * selects the mode: "M" works on a model, anything else on a dated service.
 */
#include "frmServiciosTopeReservas.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosTopeReservasInterno {

// Minutes in one unit.
std::optional<double> Minutos(QChar unidad)
{
    // These letters are the codes at the start of the combo items. Any other character, including
    // the null one that Letra gives for an empty text, has no factor, and Cota then gives no
    // limit.
    switch (unidad.unicode()) {
    case u'M': return 1.0;
    case u'H': return 60.0;
    case u'D': return 1440.0;
    default: return std::nullopt;
    }
}

// Selects the item whose code is the letter; none when no item has it.
void ElegirUnidad(QComboBox* combo, const QString& codigo)
{
    int indice = -1;
    // The index in the loop condition stops the search at the first match, so a repeated code
    // would select its earliest item.
    for (int i = 0; i < combo->count() && indice < 0; ++i)
        if (CuadroCombo::CodigoDe(combo->itemText(i)).compare(codigo.trimmed(), Qt::CaseInsensitive) == 0)
            indice = i;
    // A changed selection fires currentTextChanged and so runs AplicarUnidad. That is why Cargar
    // sets the limit, its unit and the time value before it calls this.
    combo->setCurrentIndex(indice);
}

// Turns a code or a whole item text into its upper-case first letter: "h Horas" gives H. Empty or
// blank text gives a null character.
QChar Letra(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    return t.isEmpty() ? QChar() : t.at(0);
}

} // namespace frmServiciosTopeReservasInterno
} // namespace

frmServiciosTopeReservas::frmServiciosTopeReservas(QWidget* padre)
    : Ventana(padre, QStringLiteral("Tope y Tiempo de Reserva"))
{
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;
    Opciones.Escape = TeclaEscape::Cierra;
    lblEmpresa = Control<QLabel>("lblEmpresa", QStringLiteral("Empresa"));
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    lblServicio = Control<QLabel>("lblServicio", QStringLiteral("Servicio"));
    txtServicio = Control<QLineEdit>("txtServicio");
    lblHora = Control<QLabel>("lblHora", QStringLiteral("Hora"));
    txtHora = Control<QLineEdit>("txtHora");
    lblFecha = Control<QLabel>("lblFecha", QStringLiteral("Fecha"));
    txtFecha = Control<QLineEdit>("txtFecha");
    chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("Anulado"));
    lblTiempo = Control<QLabel>("lblTiempo", QStringLiteral("Tiempo de Reserva"));
    numTiempo = Control<DecimalAcotado>("numTiempo");
    cmbTipo = Control<CuadroCombo>("cmbTipo");
    lblLimite = Control<QLabel>("lblLimite", QStringLiteral("Limite antes del Horario de Embarque"));
    numLimite = Control<EnteroAcotado>("numLimite");
    lblMinutos = Control<QLabel>("lblMinutos", QStringLiteral("Min."));
    lblCantidad = Control<QLabel>("lblCantidad", QStringLiteral("Tope de Reserva       (Cantidad)"));
    numCantidad = Control<EnteroAcotado>("numCantidad");
    lblPorcentaje = Control<QLabel>("lblPorcentaje", QStringLiteral("Tope de Reserva     (Porcentaje)"));
    numPorcentaje = Control<DecimalAcotado>("numPorcentaje");
    lblSignoPorcentaje = Control<QLabel>("lblSignoPorcentaje", QStringLiteral("%"));
    fraRuta = Control<QGroupBox>("fraRuta", QStringLiteral("Reservas en Ruta"));
    lblTiempoRuta = Control<QLabel>("lblTiempoRuta", QStringLiteral("Tiempo de Reserva"));
    numTiempoRuta = Control<DecimalAcotado>("numTiempoRuta");
    cmbTipoRuta = Control<CuadroCombo>("cmbTipoRuta");
    lblCantidadRuta = Control<QLabel>("lblCantidadRuta", QStringLiteral("Tope de Reserva       (Cantidad)"));
    numCantidadRuta = Control<EnteroAcotado>("numCantidadRuta");
    lblPorcentajeRuta = Control<QLabel>("lblPorcentajeRuta", QStringLiteral("Tope de Reserva     (Porcentaje)"));
    numPorcentajeRuta = Control<DecimalAcotado>("numPorcentajeRuta");
    lblSignoPorcentajeRuta = Control<QLabel>("lblSignoPorcentajeRuta", QStringLiteral("%"));
    // Position 0 is the quantity and 1 the percentage in both arrays; Design, ElegirTipo and the
    // click connections rely on this order.
    for (int i = 0; i < 2; ++i) {
        const QString texto = i == 0 ? QStringLiteral("Por Cantidad") : QStringLiteral("Por Porcentaje");
        chkTipoTope[i] = Control<QRadioButton>("chkTipoTope", texto);
        chkTipoTopeRuta[i] = Control<QRadioButton>("chkTipoTopeRuta", texto);
        for (QRadioButton* b : {chkTipoTope[i], chkTipoTopeRuta[i]}) {
            b->setProperty("Index", i);
            // Qt does not let the checked button of an exclusive group be unchecked by itself, and
            // Design needs both options off. Without exclusivity a click on the checked option
            // would uncheck it, but ElegirTipo runs on that click and checks it again.
            b->setAutoExclusive(false);
        }
    }
    // Never shown to the user: it carries the record's identifier from Cargar to Aceptar, with 0
    // standing for a record not stored yet.
    numTopeId = Control<fpLongInteger>("numTopeId");
    numTopeId->setVisible(false);
    lblUsuario = Control<QLabel>("lblUsuario", QStringLiteral("Alta Usuario"));
    txtUsuario = Control<QLineEdit>("txtUsuario");
    lblFechaAlta = Control<QLabel>("lblFechaAlta", QStringLiteral("Fecha Alta"));
    txtFechaAlta = Control<QLineEdit>("txtFechaAlta");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    for (CuadroCombo* c : {cmbTipo, cmbTipoRuta}) {
        c->setEditable(false);
        c->installEventFilter(this);
    }

    // Each group gathers pointers to its own controls, so it can only be filled once they exist.
    // The kind starts null, meaning that neither quantity nor percentage has been chosen.
    m_tope = {chkTipoTope, numCantidad, numPorcentaje, QChar()};
    m_topeRuta = {chkTipoTopeRuta, numCantidadRuta, numPorcentajeRuta, QChar()};

    auto* cabecera = new QGridLayout;
    cabecera->addWidget(lblEmpresa, 0, 0);
    cabecera->addWidget(txtEmpresa, 0, 1);
    cabecera->addWidget(lblServicio, 0, 2);
    cabecera->addWidget(txtServicio, 0, 3);
    cabecera->addWidget(chkAnulado, 0, 4);
    cabecera->addWidget(lblHora, 1, 0);
    cabecera->addWidget(txtHora, 1, 1);
    cabecera->addWidget(lblFecha, 1, 2);
    cabecera->addWidget(txtFecha, 1, 3);

    auto* general = new QGridLayout;
    general->addWidget(lblTiempo, 0, 0);
    general->addWidget(numTiempo, 0, 1);
    general->addWidget(cmbTipo, 0, 2);
    general->addWidget(lblLimite, 1, 0);
    general->addWidget(numLimite, 1, 1);
    general->addWidget(lblMinutos, 1, 2);
    general->addWidget(chkTipoTope[0], 2, 0);
    general->addWidget(chkTipoTope[1], 2, 1, 1, 2);
    general->addWidget(lblCantidad, 3, 0);
    general->addWidget(numCantidad, 3, 1);
    general->addWidget(lblPorcentaje, 4, 0);
    general->addWidget(numPorcentaje, 4, 1);
    general->addWidget(lblSignoPorcentaje, 4, 2);

    auto* ruta = new QGridLayout(fraRuta);
    ruta->addWidget(lblTiempoRuta, 0, 0);
    ruta->addWidget(numTiempoRuta, 0, 1);
    ruta->addWidget(cmbTipoRuta, 0, 2);
    ruta->addWidget(chkTipoTopeRuta[0], 1, 0);
    ruta->addWidget(chkTipoTopeRuta[1], 1, 1, 1, 2);
    ruta->addWidget(lblCantidadRuta, 2, 0);
    ruta->addWidget(numCantidadRuta, 2, 1);
    ruta->addWidget(lblPorcentajeRuta, 3, 0);
    ruta->addWidget(numPorcentajeRuta, 3, 1);
    ruta->addWidget(lblSignoPorcentajeRuta, 3, 2);

    auto* alta = new QHBoxLayout;
    alta->addWidget(lblUsuario);
    alta->addWidget(txtUsuario);
    alta->addWidget(lblFechaAlta);
    alta->addWidget(txtFechaAlta);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);

    auto* capa = new QVBoxLayout(this);
    capa->addLayout(cabecera);
    capa->addLayout(general);
    capa->addWidget(fraRuta);
    capa->addLayout(alta);
    capa->addLayout(botones);
    capa->addWidget(numTopeId);

    for (int i = 0; i < 2; ++i) {
        // The letter is captured by value, so each button keeps its own. The connection uses
        // clicked, which setChecked does not emit, so ElegirTipo can set the buttons without
        // calling itself.
        const QChar tipo = i == 0 ? u'C' : u'P';
        connect(chkTipoTope[i], &QRadioButton::clicked, this, [this, tipo] { ElegirTipo(m_tope, tipo); });
        connect(chkTipoTopeRuta[i], &QRadioButton::clicked, this, [this, tipo] { ElegirTipo(m_topeRuta, tipo); });
    }
    // The limit is applied as soon as the unit changes, and once more from eventFilter when the
    // user leaves the combo.
    connect(cmbTipo, &QComboBox::currentTextChanged, this, [this] { AplicarUnidad(cmbTipo, numTiempo, m_unidad); });
    connect(cmbTipoRuta, &QComboBox::currentTextChanged, this,
            [this] { AplicarUnidad(cmbTipoRuta, numTiempoRuta, m_unidadRuta); });
    connect(chkAnulado, &QCheckBox::toggled, this, &frmServiciosTopeReservas::ClickAnulado);
    // The dialog closes only after a successful save; a failed check or a database error leaves it
    // open with its values.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        if (Aceptar())
            Descargar();
    });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (PuedeSalir())
            Descargar();
    });
    VigilarCambios({this});
}

frmServiciosTopeReservas::~frmServiciosTopeReservas()
{
    // The controls outlive this part of the window: what they signal while they go reaches nothing.
    for (QObject* hijo : findChildren<QObject*>()) {
        hijo->removeEventFilter(this);
        hijo->disconnect(this);
    }
}

// Everything is set to a blank, bounded state before Cargar runs, because Cargar returns early
// when a query fails and the dialog then shows just what was prepared here.
bool frmServiciosTopeReservas::Design()
{
    for (DecimalAcotado* p : {numPorcentaje, numPorcentajeRuta})
        NEEDED1::ConfigurarDecimal(p);
    for (fpLongInteger* e : {static_cast<fpLongInteger*>(numCantidad), static_cast<fpLongInteger*>(numCantidadRuta),
                             static_cast<fpLongInteger*>(numLimite)})
        FuncionesVarias::ConfigurarEntero(e);
    for (DecimalAcotado* t : {numTiempo, numTiempoRuta}) {
        NEEDED1::ConfigurarDecimal(t);
        // Must follow ConfigurarDecimal so that it has the last word: times are whole numbers even
        // though the field type takes decimals.
        t->SetDecimales(0);
    }
    // No kind is chosen yet, so neither value can be typed until ElegirTipo enables one of them.
    for (Tope* t : {&m_tope, &m_topeRuta}) {
        t->opciones[0]->setChecked(false);
        t->opciones[1]->setChecked(false);
        t->cantidad->setEnabled(false);
        t->porcentaje->setEnabled(false);
    }
    txtUsuario->setEnabled(false);
    txtFechaAlta->setEnabled(false);
    chkAnulado->setVisible(false);   // until a stored record says otherwise
    txtEmpresa->setText(Empresa);
    txtServicio->setText(Servicio);
    txtEmpresa->setEnabled(false);
    txtServicio->setEnabled(false);
    // A model is identified by its hour alone and a service by date and hour, so only the matching
    // pair of controls is shown. Cargar and Aceptar repeat this test to choose the procedure and
    // its key.
    const bool modelo = Llamada == QLatin1String("M");
    lblHora->setVisible(modelo);
    txtHora->setVisible(modelo);
    lblFecha->setVisible(!modelo);
    txtFecha->setVisible(!modelo);
    txtHora->setText(HoraServicio);
    txtFecha->setText(FechaServicio + u' ' + HoraServicio);
    txtHora->setEnabled(false);
    txtFecha->setEnabled(false);
    for (CuadroCombo* c : {cmbTipo, cmbTipoRuta}) {
        c->clear();
        for (const char* unidad : {"M Minutos", "H Horas", "D Días"})
            c->addItem(QString::fromUtf8(unidad));
        // Qt selects the first item added to an empty combo. Clearing the selection keeps minutes
        // from looking like a stored choice when the record has no unit.
        c->setCurrentIndex(-1);
    }
    Cargar();
    FuncionesVarias::CentrarFormulario(this, false);
    return true;
}

// Reads two result sets from one call: first the longest time allowed with a unit for each combo,
// then the record itself. The order matters, since filling the time fields depends on the limits.
void frmServiciosTopeReservas::Cargar()
{
    namespace I = frmServiciosTopeReservasInterno;
    ClsAplicacion* app = Aplicacion();
    const bool modelo = Llamada == QLatin1String("M");
    ::Llamada diseno(modelo ? QStringLiteral("Modelos_Tope_Reservas_Design") : QStringLiteral("Servicios_Tope_Reservas_Design"));
    // The key is the hour for a model, or the date, a blank and the hour for a service. Aceptar
    // builds it the same way, so that what is saved is the record that was read.
    diseno.Texto(Empresa).Texto(Servicio).Texto(modelo ? HoraServicio : FechaServicio + u' ' + HoraServicio).Texto(Plano);
    if (!app->ConsultarSQLMR(false, diseno, false))
        return;
    // One figure serves both time fields; only its unit may differ between the general cap and the
    // one en route.
    m_valor = app->Campo(QStringLiteral("Value")).trimmed().toDouble();
    m_unidad = I::Letra(app->Campo(QStringLiteral("cmbTipo")));
    m_unidadRuta = I::Letra(app->Campo(QStringLiteral("cmbTipoRuta")));
    // Moves on to the second result set. Until this succeeds the fields read below are not
    // available, so a failure leaves the controls blank.
    if (!app->HayMasResultados(false) || !app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    // Empty text and text that is not a number both count as 0, which the code below takes as not
    // set.
    auto numero = [app](const char* campo) { return app->Campo(QLatin1String(campo)).trimmed().toDouble(); };
    const double id = numero("HD_Id");
    numTopeId->SetValor(qint32(id));
    numTiempo->SetValor(numero("Tiempo"));
    I::ElegirUnidad(cmbTipo, app->Campo(QStringLiteral("TipoTiempo")));
    const double asientos = numero("CantidadPlano");
    const QString usuario = app->Campo(QStringLiteral("AltaUsuario"));
    const QString fechaAlta = app->Campo(QStringLiteral("AltaFecha"));
    const bool anulado = numero("Anulado") == 1;
    struct Valores {
        Tope* tope;
        double cantidad, porcentaje;
    };
    const Valores general{&m_tope, numero("Cantidad"), numero("Porcentaje")};
    const Valores ruta{&m_topeRuta, numero("CantidadRuta"), numero("PorcentajeRuta")};
    const double limite = numero("Limite"), maxLimite = numero("MaxLimite");
    const double tiempoRuta = numero("TiempoRuta");
    const QString unidadRuta = app->Campo(QStringLiteral("TipoTiempoRuta"));

    auto cargarTope = [&](const Valores& v) {
        // A new record starts as a quantity. The percentage is tested second and wins: id 0 with a
        // percentage of 15 ends as P. A stored record with both values at 0 chooses neither kind.
        // The values are set after this because ElegirTipo clears the one that is not chosen.
        if (id == 0 || v.cantidad != 0)
            ElegirTipo(*v.tope, u'C');
        if (v.porcentaje != 0)
            ElegirTipo(*v.tope, u'P');
        // The quantity may go from minus to plus the number of seats: 44 seats allow -44 to 44.
        // The percentage is held between -100 and 100 in the same way.
        v.tope->cantidad->SetMaximo(asientos);
        v.tope->cantidad->SetMinimo(-asientos);
        v.tope->cantidad->SetValor(qint32(v.cantidad));
        v.tope->porcentaje->SetValor(v.porcentaje);
        v.tope->porcentaje->SetMaximo(100);
        v.tope->porcentaje->SetMinimo(-100);
    };
    cargarTope(general);
    numLimite->SetMaximo(maxLimite);
    numLimite->SetValor(qint32(limite));
    txtUsuario->setText(usuario);
    txtFechaAlta->setText(fechaAlta);
    chkAnulado->setVisible(id != 0);
    // Checking the box runs ClickAnulado, which disables the general controls. It has to come
    // after the general cap is loaded, since ElegirTipo would enable one of its fields again.
    chkAnulado->setChecked(anulado);
    numTiempoRuta->SetValor(tiempoRuta);
    I::ElegirUnidad(cmbTipoRuta, unidadRuta);
    cargarTope(ruta);
}

// Converts through minutes from unit u to unit c: a limit of 2 D seen in H is 2 * 1440 / 60 = 48,
// and 90 M in H is 1.5. If either unit is unknown there is no answer, as opposed to a limit of 0.
std::optional<double> frmServiciosTopeReservas::Cota(double valor, QChar u, QChar c)
{
    namespace I = frmServiciosTopeReservasInterno;
    const auto de = I::Minutos(u), a = I::Minutos(c);
    if (!de || !a)
        return std::nullopt;
    return valor * *de / *a;
}

// Sets the top of the time field for the unit now in the combo. With a limit of 2 days and hours
// chosen the top is 48, so a time of 60 is reset to 0, not lowered to 48. Without a valid unit the
// former top and value stay.
void frmServiciosTopeReservas::AplicarUnidad(CuadroCombo* combo, DecimalAcotado* tiempo, QChar unidad)
{
    FuncionesVarias::ComboValidarCodigo(combo);
    const auto cota = Cota(m_valor, unidad, frmServiciosTopeReservasInterno::Letra(combo->currentText()));
    if (!cota)
        return;
    tiempo->SetMaximo(*cota);
    if (*cota < tiempo->Valor())
        tiempo->SetValor(0);
}

// Keeps a cap to one kind at a time: the chosen field is enabled, and the other is disabled and
// set to 0 so that Aceptar never sends a leftover value. Anything other than C counts as a
// percentage.
void frmServiciosTopeReservas::ElegirTipo(Tope& tope, QChar tipo)
{
    const bool cantidad = tipo == u'C';
    tope.tipo = tipo;
    tope.opciones[0]->setChecked(cantidad);
    tope.opciones[1]->setChecked(!cantidad);
    tope.cantidad->setEnabled(cantidad);
    tope.porcentaje->setEnabled(!cantidad);
    if (cantidad)
        tope.porcentaje->SetValor(0);
    else
        tope.cantidad->SetValor(0);
}

// Reaches the general cap only; the controls for reservations en route keep their state. The
// values are kept while disabled, so clearing the box brings them back.
void frmServiciosTopeReservas::ClickAnulado(bool tildado)
{
    for (QWidget* w : std::initializer_list<QWidget*>{numTiempo, cmbTipo, chkTipoTope[0], chkTipoTope[1], numCantidad,
                                                      numPorcentaje, numLimite})
        w->setEnabled(!tildado);
    // Enabled again, the cap follows its kind: only one of its two values goes.
    if (!tildado && !m_tope.tipo.isNull())
        ElegirTipo(m_tope, m_tope.tipo);
}

void frmServiciosTopeReservas::showEvent(QShowEvent* evento)
{
    Ventana::showEvent(evento);
    // On a voided record the time field is disabled and could not take the focus, so the default
    // focus is left alone. Later shows leave the focus alone too.
    if (!m_activada && !chkAnulado->isChecked())
        numTiempo->setFocus();
    m_activada = true;
}

bool frmServiciosTopeReservas::eventFilter(QObject* objeto, QEvent* evento)
{
    // A combo's leave is the user's only after it took the focus: a field that
    // refuses its leave takes the focus back from the combo it was going to.
    if ((objeto == cmbTipo || objeto == cmbTipoRuta) && evento->type() == QEvent::FocusIn)
        objeto->setProperty("EnFoco", true);
    // An object that never had the property set reads as false, so only the two combos get past
    // this test. Clearing the mark at once means another loss of focus needs a new entry first.
    if (evento->type() == QEvent::FocusOut && objeto->property("EnFoco").toBool()) {
        objeto->setProperty("EnFoco", false);
        if (objeto == cmbTipo)
            AplicarUnidad(cmbTipo, numTiempo, m_unidad);
        else if (objeto == cmbTipoRuta)
            AplicarUnidad(cmbTipoRuta, numTiempoRuta, m_unidadRuta);
    }
    return Ventana::eventFilter(objeto, evento);
}

// The focus moves after the message is closed, so the user lands on the field to correct. A
// disabled field is skipped because it cannot take the focus.
void frmServiciosTopeReservas::Rechazar(const QString& mensaje, QWidget* foco)
{
    Plataforma::MsgBox(mensaje, vb::vbOKOnly);
    if (foco && foco->isEnabled())
        foco->setFocus();
}

// Stops at the first failed check and answers true only when the database has accepted the record.
bool frmServiciosTopeReservas::Aceptar()
{
    // A cap en route counts only when a kind is chosen and its own value is not 0. When it does,
    // the general cap and time below become optional, so a record may hold just the part en route.
    const bool enRuta = (m_topeRuta.tipo == u'C' && numCantidadRuta->Valor() != 0)
                     || (m_topeRuta.tipo == u'P' && numPorcentajeRuta->Valor() != 0);
    // A time en route makes no sense without its cap. The message asks for whichever field is
    // enabled; when no kind was chosen neither is, and the checks go on to the general cap.
    if (numTiempoRuta->Valor() != 0 && !enRuta) {
        if (numCantidadRuta->isEnabled()) {
            Rechazar(QStringLiteral(" Debe indicar una Cantidad de Tope en Ruta"), numCantidadRuta);
            return false;
        }
        if (numPorcentajeRuta->isEnabled()) {
            Rechazar(QStringLiteral(" Debe indicar un porcentaje de Tope en Ruta"), numPorcentajeRuta);
            return false;
        }
    }
    if (!enRuta && m_tope.tipo == u'C' && numCantidad->Valor() == 0) {
        Rechazar(QStringLiteral(" Debe indicar una Cantidad de Tope"), numCantidad);
        return false;
    }
    if (!enRuta && m_tope.tipo == u'P' && numPorcentaje->Valor() == 0) {
        Rechazar(QStringLiteral(" Debe indicar un porcentaje de Tope"), numPorcentaje);
        return false;
    }
    if (!enRuta && numTiempo->Valor() == 0) {
        Rechazar(QStringLiteral(" Debe indicar Tiempo de Reserva"), numTiempo);
        return false;
    }
    // The reverse of the first check: 5 seats en route with a time of 0 are refused until the time
    // is given.
    if (enRuta && numTiempoRuta->Valor() == 0) {
        Rechazar(QStringLiteral(" Debe indicar Tiempo de Reserva en Ruta"), numTiempoRuta);
        return false;
    }
    ClsAplicacion* app = Aplicacion();
    const bool modelo = Llamada == QLatin1String("M");
    ::Llamada grabar = ::Llamada::ConRetorno(modelo ? QStringLiteral("Modelos_Tope_Reservas_ABM2")
                                                    : QStringLiteral("Servicios_Tope_Reservas_ABM2"));
    // The values carry no names, so their order is what tells them apart: the key first, then the
    // general cap, the voided mark, the user and the identifier, and last the four values en
    // route.
    grabar.Texto(Empresa)
        .Texto(Servicio)
        .Texto(modelo ? HoraServicio : FechaServicio + u' ' + HoraServicio)
        .Texto(Plano)
        .Texto(numTiempo->Value())
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbTipo))
        .Texto(numCantidad->Value())
        .Texto(numPorcentaje->Value())
        .Texto(numLimite->Value())
        .Texto(chkAnulado->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
        .Texto(app->Usuario)
        .Texto(numTopeId->Value())
        .Texto(numTiempoRuta->Value())
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbTipoRuta))
        .Texto(numCantidadRuta->Value())
        .Texto(numPorcentajeRuta->Value());
    // Only 0 means saved. A positive answer gets its message here, and a negative one is the
    // driver's own error.
    const int respuesta = app->EjecutarSQL(grabar);
    if (respuesta != 0) {
        // The dialog stays open with what was typed, so the user may put it
        // right; a driver's error has been shown already.
        if (respuesta > 0)
            Plataforma::MostrarMensaje(QStringLiteral("Error al Grabar el registro"));
        return false;
    }
    return true;
}

ZOLM_VENTANA(frmServiciosTopeReservas)

#include "moc_frmServiciosTopeReservas.cpp"
