/*
 * Shows the fares of one dated service for an origin, a destination and an agency chosen in three
 * combos. Form_Load fills the combos from the server, Buscar checks the choices, loads a new
 * clsTarifas and has it draw the grid, and Reiniciar takes the result away again. A new choice
 * goes through ElegidoEn to Reiniciar, so the rows on screen do not outlive the choices they were
 * asked for. The buttons follow the same cycle: Buscar is enabled while there is no result,
 * Limpiar while there is one.
 */
#include "frmServiciosTarifas.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "pricing/ComunPrecios.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosTarifasInterno {

const QString kTitulo = QStringLiteral("Servicios Tarifas");

// The departure as the board shows it, day first.
QDateTime Salida(const QString& fecha)
{
    // The whole text must fit a format, so each is tried in turn: "H:mm" takes an hour of one
    // digit, and a date alone gives midnight. simplified() first reduces runs of blanks to the
    // single one the formats expect.
    for (const QString& forma : {QStringLiteral("dd/MM/yyyy HH:mm"), QStringLiteral("dd/MM/yyyy H:mm"),
                                 QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime salida = QDateTime::fromString(fecha.simplified(), forma);
        if (salida.isValid())
            return salida;
    }
    // An invalid value, which toString turns into an empty text.
    return QDateTime();
}

// The combo's code when its text is one of its items; empty otherwise.
QString CodigoElegido(const CuadroCombo* combo)
{
    const QString codigo = CuadroCombo::CodigoDe(combo->currentText());
    // CodigoDe alone is not enough, since it works on whatever was typed; the code must also
    // belong to an item in the list.
    return !codigo.isEmpty() && CuadroCombo::BuscarCodigo(combo, codigo) >= 0 ? codigo : QString();
}

} // namespace frmServiciosTarifasInterno
} // namespace

frmServiciosTarifas::frmServiciosTarifas(QWidget* padre) : Ventana(padre, frmServiciosTarifasInterno::kTitulo)
{
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtServicio = Control<QLineEdit>("txtServicio");
    txtFecha = Control<QLineEdit>("txtFecha");
    txtHora = Control<QLineEdit>("txtHora");
    // These four only show what the window was opened with; Form_Load fills them in.
    for (QLineEdit* t : {txtEmpresa, txtServicio, txtFecha, txtHora}) {
        t->setReadOnly(true);
        t->setMaximumWidth(110);
    }
    cboParadaOrigen = Control<CuadroCombo>("cboParadaOrigen");
    cboParadaDestino = Control<CuadroCombo>("cboParadaDestino");
    cboAgencias_Items = Control<CuadroCombo>("cboAgencias_Items");
    for (CuadroCombo* c : {cboParadaOrigen, cboParadaDestino, cboAgencias_Items})
        c->setMinimumContentsLength(30);
    cmdParadaOrigen = Control<QPushButton>("cmdParadaOrigen");
    cmdParadaDestino = Control<QPushButton>("cmdParadaDestino");
    cmdSeleccionarAgencia = Control<QPushButton>("cmdSeleccionarAgencia");
    cmdBuscar = Control<QPushButton>("cmdBuscar", QStringLiteral("&Buscar"));
    cmdLimpiar = Control<QPushButton>("cmdLimpiar", QStringLiteral("&Limpiar"));
    lblBusquedaTarifas = Control<QLabel>("lblBusquedaTarifas");
    grdTarifas = Control<vaSpread>("grdTarifas");
    lblGrilla = Control<QLabel>("lblGrilla");
    lblGrilla->setFrameShape(QFrame::StyledPanel);
    cmdCopiarAlPortapapeles = Control<QPushButton>("cmdCopiarAlPortapapeles", QStringLiteral("Copiar"));
    cmdCopiarAlPortapapeles->setToolTip(QStringLiteral("Copiar Grilla al Portapapeles"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    // The seven columns and their order must match the numbers clsTarifas::CargarGrillaTarifas
    // writes to; it also uses MaxCols to shade whole rows and to pick the columns it widens.
    grdTarifas->SetMaxCols(7);
    grdTarifas->SetMaxRows(0);
    const char* const encabezados[] = {"Forma de Pago", "Entidad",        "Calidad", "Ida",
                                       "Ida y Vuelta",  "Vuelta Abierta", "Abierto"};
    for (int c = 1; c <= 7; ++c) {
        // Row 0 is the heading row, so it survives SetMaxRows(0).
        grdTarifas->SetText(c, 0, QString::fromUtf8(encabezados[c - 1]));
        grdTarifas->SetColWidth(c, c <= 3 ? 22 : 15);
    }
    grdTarifas->SetOperationMode(ModoOperacion::SoloLectura);

    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Campos({{"Empresa", txtEmpresa, "Servicio", txtServicio, F::Estirar()},
                                  {"Fecha", txtFecha, "Hora", txtHora, F::Estirar()}}),
                       F::Campos({{"Parada &Origen", cboParadaOrigen, cmdParadaOrigen},
                                  {"Parada &Destino", cboParadaDestino, cmdParadaDestino},
                                  {"&Agencia", cboAgencias_Items, cmdSeleccionarAgencia}}),
                       F::Botones({}, {cmdBuscar, cmdLimpiar}),
                       F::Control(grdTarifas).Estira(1),
                       F::Control(lblGrilla).Estira(1),
                       F::Fila({"Búsqueda:", F::Control(lblBusquedaTarifas).Estira(1), cmdCopiarAlPortapapeles}),
                       F::Botones({}, {cmdVolver}),
                   }));
    resize(980, 560);

    ComboBusqueda::Unir(cboParadaOrigen, cmdParadaOrigen,
                        {.Titulo = QStringLiteral("Parada Origen"), .ElegirEnSilencio = true});
    ComboBusqueda::Unir(cboParadaDestino, cmdParadaDestino,
                        {.Titulo = QStringLiteral("Parada Destino"), .ElegirEnSilencio = true});
    ComboBusqueda::Unir(cboAgencias_Items, cmdSeleccionarAgencia,
                        {.Titulo = QStringLiteral("Agencias"), .ElegirEnSilencio = true});
    for (CuadroCombo* combo : {cboParadaOrigen, cboParadaDestino, cboAgencias_Items}) {
        // activated comes only from the user's own choice in the list, not from setCurrentIndex,
        // so filling or emptying a combo in code does not arrive here.
        connect(combo, qOverload<int>(&QComboBox::activated), this, [this, combo] { ElegidoEn(combo); });
        // A typed code that is an item's chooses it, as a click would.
        connect(combo, &QComboBox::editTextChanged, this, [this, combo] {
            const QString codigo = CuadroCombo::CodigoDe(combo->currentText());
            // Three cases end here: no code, a code that is not in the list, and an item already
            // chosen and shown in full. The index alone would not prove the last one, because
            // editing the text leaves the index where it was.
            const int i = CuadroCombo::BuscarCodigo(combo, codigo);
            if (codigo.isEmpty() || i < 0 || (combo->currentIndex() == i && combo->currentText() == combo->itemText(i)))
                return;
            {
                // setCurrentIndex rewrites the edit text, which would call this same handler again
                // from inside itself. The inner block ends the silence before ElegidoEn runs.
                const QSignalBlocker bloqueo(combo);
                combo->setCurrentIndex(i);
            }
            // Called by hand, as setCurrentIndex does not emit activated.
            ElegidoEn(combo);
        });
        // The agency combo takes no part in the required and valid colours; only the two stops do.
        if (combo == cboAgencias_Items)
            continue;
        // Marks a stop left empty. A text that matches no item keeps its colour here and is caught
        // by Buscar.
        connect(combo, &CuadroCombo::LostFocus, this, [this, combo] {
            if (combo->currentText().isEmpty())
                Colorear(combo, m_requerido);
        });
        connect(ComboBusqueda::De(combo), &ComboBusqueda::Elegido, this, [this, combo] {
            Colorear(combo, combo->currentText().isEmpty() ? m_requerido : m_valido);
        });
    }
    connect(cmdBuscar, &QPushButton::clicked, this, &frmServiciosTarifas::Buscar);
    // The Limpiar button empties the combos as well; a new choice passes false and keeps them.
    connect(cmdLimpiar, &QPushButton::clicked, this, [this] { Reiniciar(true); });
    connect(cmdCopiarAlPortapapeles, &QPushButton::clicked, this,
            [this] { FuncionesVarias::GrillaCopiarAlPortapapeles(grdTarifas, false); });
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // Sorting is off because a payment form is named only on the first row of its group: moved
    // rows would lose the label they depend on.
    m_busqueda.Enlazar(grdTarifas, {.Ordenar = false});
    NoSonCambios({this});
}

// Reads EmpresaServicio, Servicio, Fecha and Camino, so they must be set before the window loads.
// A Fecha that fits no format leaves the date and time boxes empty.
bool frmServiciosTarifas::Form_Load()
{
    namespace I = frmServiciosTarifasInterno;
    ClsAplicacion& app = *Aplicacion();
    const QDateTime salida = I::Salida(Fecha);
    txtEmpresa->setText(EmpresaServicio);
    txtServicio->setText(Servicio);
    txtFecha->setText(salida.toString(QStringLiteral("dd/MM/yyyy")));
    txtHora->setText(salida.toString(QStringLiteral("HH:mm")));
    // Set before the first Colorear below; the handlers joined in the constructor read the same
    // two colours.
    m_requerido = QColor(255, 206, 207);
    m_valido = QColor(213, 227, 213);
    Colorear(cboParadaOrigen, m_requerido);
    Colorear(cboParadaDestino, m_requerido);

    {
        // Clearing and filling an editable combo changes its text, and the text handler would take
        // that for a choice. Both combos stay silent until the end of this block.
        const QSignalBlocker origen(cboParadaOrigen);
        const QSignalBlocker destino(cboParadaDestino);
        cboParadaOrigen->clear();
        cboParadaDestino->clear();
        // Camino goes as its first word only: "12 Norte" is sent as "12". Trimming first matters,
        // since a leading blank would make that first word empty.
        const Llamada recorrido = Llamada(QStringLiteral("Servicios_Recorrido_Grilla3"))
                                      .Texto(EmpresaServicio)
                                      .Texto(Servicio)
                                      .FechaHora(salida)
                                      .Texto(Camino.trimmed().section(u' ', 0, 0));
        if (app.ConsultarSQL(recorrido)) {
            // The description comes from HD_Descripcion when the result has that column, in any
            // case of letters, and from Descripcion otherwise. It is decided once, before the rows
            // are read.
            const bool conOculta = app.VectorNombres().contains(QStringLiteral("HD_Descripcion"), Qt::CaseInsensitive);
            const QString columna = conOculta ? QStringLiteral("HD_Descripcion") : QStringLiteral("Descripcion");
            for (int fila = 1; fila <= app.cantidad(); ++fila) {
                // The code comes first because CodigoElegido and the text handler work on codes,
                // and Buscar sends the server the code alone.
                const QString item = app.Campo(QStringLiteral("Loc")).trimmed() + QStringLiteral(" - ")
                                   + app.Campo(columna).trimmed();
                cboParadaOrigen->addItem(item);
                cboParadaDestino->addItem(item);
                app.MoveNext();
            }
        }
        // The first item added to an empty combo becomes the current one, so the text is emptied
        // to make the user choose a stop.
        cboParadaOrigen->setEditText(QString());
        cboParadaDestino->setEditText(QString());
    }
    {
        const QSignalBlocker agencias(cboAgencias_Items);
        bool sinCache = false;
        app.ComboCargarSQL(Llamada(QStringLiteral("Agencias_Empresas_Cb")).Texto(EmpresaServicio), cboAgencias_Items,
                           sinCache);
        cboAgencias_Items->setEditText(QString());
    }
    m_busqueda.SetGrilla(grdTarifas);
    m_busqueda.SetLabelBusqueda(lblBusquedaTarifas);
    m_busqueda.SetColumnaBusqueda(1);
    // The label takes the grid's place in the layout until Buscar swaps the two.
    grdTarifas->hide();
    lblGrilla->show();
    cmdLimpiar->setEnabled(false);
    return true;
}

// The line edit inside an editable combo paints its own background, so it gets the palette too; a
// combo that is not editable has none.
void frmServiciosTarifas::Colorear(CuadroCombo* combo, const QColor& color)
{
    QPalette paleta = combo->palette();
    paleta.setColor(QPalette::Base, color);
    combo->setPalette(paleta);
    if (combo->lineEdit())
        combo->lineEdit()->setPalette(paleta);
}

// Runs after a choice by list or by typed code. It drops the rows on screen, since they belong to
// the former choice, and keeps the combos as they are.
void frmServiciosTarifas::ElegidoEn(CuadroCombo* combo)
{
    if (combo != cboAgencias_Items)
        Colorear(combo, m_valido);
    Reiniciar(false);
}

void frmServiciosTarifas::Buscar()
{
    namespace I = frmServiciosTarifasInterno;
    // Ends the search with a message and puts the focus on the combo at fault. It returns nothing,
    // which lets Buscar write "return rechazar(...)".
    const auto rechazar = [this](CuadroCombo* combo, const QString& texto) {
        Plataforma::MsgBox(texto, vb::vbCritical, I::kTitulo);
        combo->setFocus();
    };
    // A text that is not one of the combo's items is refused as an empty one.
    const QString agencia = I::CodigoElegido(cboAgencias_Items);
    // The checks run one at a time, agency, origin, destination, and the first failure stops the
    // search before the set or the grid is touched.
    if (agencia.isEmpty())
        return rechazar(cboAgencias_Items, QStringLiteral("Seleccione una agencia"));
    const QString origen = I::CodigoElegido(cboParadaOrigen);
    if (origen.isEmpty()) {
        // Needed for a text that is no item: the focus handler repaints only an empty combo, so
        // this one could still wear the valid colour.
        Colorear(cboParadaOrigen, m_requerido);
        return rechazar(cboParadaOrigen, QStringLiteral("Seleccione la parada origen desde el menu desplegable"));
    }
    const QString destino = I::CodigoElegido(cboParadaDestino);
    if (destino.isEmpty()) {
        Colorear(cboParadaDestino, m_requerido);
        return rechazar(cboParadaDestino, QStringLiteral("Seleccione la parada destino desde el menu desplegable"));
    }
    // CargarTarifas only adds, so each search starts from an empty set. Replacing the pointer
    // destroys the former fares; the grid holds just their texts.
    m_tarifas = std::make_unique<clsTarifas>();
    m_tarifas->Empresa = EmpresaServicio;
    m_tarifas->Servicio = Servicio;
    // The board's text has the day first, while clsTarifas hands Fecha to the server unchanged, so
    // it is rewritten here with the year first: "dd/MM/yyyy H:mm" becomes "yyyy-MM-dd HH:mm".
    m_tarifas->Fecha = I::Salida(Fecha).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_tarifas->Origen = origen;
    m_tarifas->Destino = destino;
    m_tarifas->Agencia = agencia;
    m_tarifas->CargarTarifas();
    // Needs the loaded set, and clears the rows itself; with no fares the grid is shown empty.
    m_tarifas->CargarGrillaTarifas(grdTarifas);
    m_busqueda.SetTextoBusqueda(QString());
    // The same search cannot be repeated at once: Buscar stays off until Reiniciar enables it,
    // after a new choice or Limpiar.
    cmdBuscar->setEnabled(false);
    cmdLimpiar->setEnabled(true);
    lblGrilla->hide();
    grdTarifas->show();
}

// Returns the window to the state before a search. With limpiar it also empties the three combos
// and marks both stops as required again.
void frmServiciosTarifas::Reiniciar(bool limpiar)
{
    if (limpiar) {
        for (CuadroCombo* combo : {cboParadaOrigen, cboParadaDestino, cboAgencias_Items}) {
            // Keeps the emptying from being announced as typing.
            const QSignalBlocker bloqueo(combo);
            // The index is dropped as well as the text, because setEditText alone would leave the
            // former item current.
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        }
        Colorear(cboParadaOrigen, m_requerido);
        Colorear(cboParadaDestino, m_requerido);
    }
    cmdBuscar->setEnabled(true);
    cmdLimpiar->setEnabled(false);
    // Only the rows go; the headings stay, and m_tarifas keeps the last set until the next search
    // replaces it.
    grdTarifas->SetMaxRows(0);
    grdTarifas->viewport()->update();
}

ZOLM_VENTANA(frmServiciosTarifas)

#include "moc_frmServiciosTarifas.cpp"
