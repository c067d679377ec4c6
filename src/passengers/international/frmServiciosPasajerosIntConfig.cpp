/*
 * Runs a modal choice: the caller sets the service data and any preset countries, Design fills the
 * controls from them, and the user's answer is left in the same public members. Result tells the
 * outcomes apart, 6 for print and 7 for cancel, and closeEvent relies on it. The country combos
 * drive the model combos through ReglaPais and the check boxes drive their frames through
 * ReglaCasilla, both connected in the constructor, so filling a combo in Design can already
 * trigger them. Single letters typed anywhere in the dialog act as its buttons.
 */
#include "frmServiciosPasajerosIntConfig.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesAbstractas.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

// Creates the controls, lays them out and only then connects them, so no rule runs against a
// control that does not exist yet. The data of the service is not read here but in Design.
frmServiciosPasajerosIntConfig::frmServiciosPasajerosIntConfig(QWidget* padre)
    : Ventana(padre, QStringLiteral("Configuración de Impresión"), QStringLiteral("Servicios en Venta"))
{
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    lblPaisOrigen = Control<QLabel>("lblPaisOrigen");
    lblPaisDestino = Control<QLabel>("lblPaisDestino");
    for (QLabel* l : {lblEmpresa, lblServicio, lblFecha, lblPaisOrigen, lblPaisDestino}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(130);
    }
    grdPaisesTransita = Control<vaSpread>("grdPaisesTransita");
    grdPaisesTransita->SetMaxCols(2);
    grdPaisesTransita->SetText(1, 0, QStringLiteral("País"));
    grdPaisesTransita->SetText(2, 0, QStringLiteral("Orden"));
    grdPaisesTransita->setMinimumHeight(90);
    chkOpcion1 = Control<QCheckBox>("chkOpcion1", QStringLiteral("Tarjeta E/S Opcion 1"));
    fraConfigIda = Control<QGroupBox>("fraConfigIda");
    cmbOpcion1Pais = Control<CuadroCombo>("cmbOpcion1Pais");
    cmbOpcion1Modelo = Control<CuadroCombo>("cmbOpcion1Modelo");
    chkOpcion2 = Control<QCheckBox>("chkOpcion2", QStringLiteral("Tarjeta E/S Opcion 2"));
    fraConfigVuelta = Control<QGroupBox>("fraConfigVuelta");
    cmbOpcion2Pais = Control<CuadroCombo>("cmbOpcion2Pais");
    cmbOpcion2Modelo = Control<CuadroCombo>("cmbOpcion2Modelo");
    cmdTran[0] = Control<QPushButton>("cmdTran_0", QStringLiteral("&Imprimir"));
    cmdTran[1] = Control<QPushButton>("cmdTran_1", QStringLiteral("&Cancelar"));
    // An editable combo owns an inner line edit, created by this call. It has to exist before the
    // event filter is installed on the children further down, or keys typed in it would skip the
    // filter.
    for (CuadroCombo* c : {cmbOpcion1Pais, cmbOpcion2Pais})
        c->setEditable(true);

    namespace F = Formulario;
    F::Poner(fraConfigIda, F::Campos({{"País", cmbOpcion1Pais}, {"Modelo", cmbOpcion1Modelo}}));
    F::Poner(fraConfigVuelta, F::Campos({{"País", cmbOpcion2Pais}, {"Modelo", cmbOpcion2Modelo}}));
    F::Poner(this, F::Columna({F::Campos({{"Empresa", lblEmpresa, "Servicio", lblServicio},
                                          {"Fecha", lblFecha, "", ""},
                                          {"País Origen", lblPaisOrigen, "País Destino", lblPaisDestino}}),
                               grdPaisesTransita, F::Fila({F::Columna({chkOpcion1, fraConfigIda}), F::Columna({chkOpcion2, fraConfigVuelta})}),
                               F::Botones({}, {cmdTran[0], cmdTran[1]})}));

    // Every typed character reaches the dialog first.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    connect(cmdTran[0], &QPushButton::clicked, this, &frmServiciosPasajerosIntConfig::Imprimir);
    connect(cmdTran[1], &QPushButton::clicked, this, &frmServiciosPasajerosIntConfig::Cancelar);
    connect(chkOpcion1, &QCheckBox::toggled, this, [this] { ReglaCasilla(1); });
    connect(chkOpcion2, &QCheckBox::toggled, this, [this] { ReglaCasilla(2); });
    connect(cmbOpcion1Pais, &QComboBox::currentTextChanged, this, [this] { ReglaPais(cmbOpcion1Pais, cmbOpcion1Modelo); });
    connect(cmbOpcion2Pais, &QComboBox::currentTextChanged, this, [this] { ReglaPais(cmbOpcion2Pais, cmbOpcion2Modelo); });
    // A country can be typed as well as picked, so the text is checked when the focus leaves and
    // blanked if it fails. Imprimir then finds the country empty and asks for it.
    for (CuadroCombo* c : {cmbOpcion1Pais, cmbOpcion2Pais})
        connect(c, &CuadroCombo::LostFocus, this, [this, c] {
            if (!FuncionesVarias::ComboValidarCodigo(c))
                c->setEditText(QString());
        });
    NoSonCambios({this});
}

// Compares the whole combo text, so the strings here and the list in Design must stay identical.
// "BR Brasil" gives four models, while "BR" alone gives an empty list.
QStringList frmServiciosPasajerosIntConfig::Modelos(const QString& pais)
{
    if (pais == QLatin1String("AR Argentina"))
        return {QStringLiteral("Modelo 1")};
    if (pais == QLatin1String("BR Brasil"))
        return {QStringLiteral("Modelo 1"), QStringLiteral("Modelo 2"), QStringLiteral("Modelo 3"), QStringLiteral("Modelo 4")};
    if (pais == QLatin1String("UY Uruguay"))
        return {QStringLiteral("Modelo 1"), QStringLiteral("Modelo 2")};
    return {};
}

// Fills the dialog from the public members, so they must be set before it runs. The order matters:
// the combos are filled before the presets look for their country, and the check boxes come last.
bool frmServiciosPasajerosIntConfig::Design()
{
    Cargar();
    FuncionesVarias::CentrarFormulario(this);
    lblEmpresa->setText(Empresa);
    lblServicio->setText(Servicio);
    lblFecha->setText(Fecha);
    lblPaisOrigen->setText(CabeceraOrigen);
    lblPaisDestino->setText(CabeceraDestino);
    const QStringList paises = {QStringLiteral("AR Argentina"), QStringLiteral("BR Brasil"), QStringLiteral("UY Uruguay")};
    for (CuadroCombo* c : {cmbOpcion1Pais, cmbOpcion2Pais}) {
        // Adding items to an empty combo selects the first one. The signals stay blocked until the
        // selection is undone, or ReglaPais would load models for a country nobody chose.
        const QSignalBlocker bloqueo(c);
        c->clear();
        c->addItems(paises);
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    for (CuadroCombo* m : {cmbOpcion1Modelo, cmbOpcion2Modelo}) {
        m->clear();
        m->addItem(QStringLiteral("Modelo 1"));
        m->setCurrentIndex(-1);
    }
    QDateTime salida;
    // Month first is tried before day first, and the second format counts only if the first fails.
    // 12/25/2024 08:00 fits the first; 25/12/2024 08:00 has no month 25 and falls to the second,
    // and both give 25 December. If neither fits, salida stays invalid and the label keeps the
    // text as received.
    for (const QString& formato : {QStringLiteral("MM/dd/yyyy HH:mm"), QStringLiteral("dd/MM/yyyy HH:mm")})
        if (!salida.isValid())
            salida = QDateTime::fromString(Fecha.trimmed(), formato);
    ClsAplicacion* app = Aplicacion();
    app->CargarSQLMR(grdPaisesTransita, true, false,
                     Llamada(QStringLiteral("Servicios_Paises_Transita")).Texto(Empresa).Texto(Servicio).FechaHora(salida), false);
    // Reads past the result sets left after the one shown in the grid, so that none is still
    // pending when the dialog goes on.
    while (app->HayMasResultados())
        ;
    grdPaisesTransita->SetOperationMode(ModoOperacion::SoloLectura);
    grdPaisesTransita->SetSelectBlockOptions(0);
    grdPaisesTransita->SetColHidden(2, true);
    grdPaisesTransita->SetColWidth(1, qMax(20.0, grdPaisesTransita->MaxTextColWidth(1) + 2));
    if (salida.isValid())
        lblFecha->setText(salida.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    // Presets are matched on the first two letters, ignoring case: "br" selects "BR Brasil". An
    // empty or unknown code matches no item and leaves the combo blank. Selecting an item here
    // does emit the signal, so ReglaPais loads the models of the preset country.
    const std::pair<CuadroCombo*, QString> presets[] = {{cmbOpcion1Pais, Opcion1PaisCodigo}, {cmbOpcion2Pais, Opcion2PaisCodigo}};
    for (const auto& [combo, codigo] : presets)
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).left(2).trimmed().compare(codigo.trimmed(), Qt::CaseInsensitive) == 0) {
                combo->setCurrentIndex(i);
                break;
            }
    chkOpcion1->setChecked(ImprimeTarjetaOpc1);
    chkOpcion2->setChecked(ImprimeTarjetaOpc2);
    // setChecked emits toggled only when the state changes. A box that was already clear would
    // leave its frame enabled, hence the direct calls.
    ReglaCasilla(1);
    ReglaCasilla(2);
    bCargarDatos = true;
    return true;
}

// Enables the frame of one option and copies the tick into its public flag at once, not on
// Imprimir. Cancelar does not restore the flags, so after a cancel they hold the last ticks. Any
// value other than 1 means option 2.
void frmServiciosPasajerosIntConfig::ReglaCasilla(int opcion)
{
    QCheckBox* casilla = opcion == 1 ? chkOpcion1 : chkOpcion2;
    QGroupBox* marco = opcion == 1 ? fraConfigIda : fraConfigVuelta;
    const bool marcada = casilla->isChecked();
    marco->setEnabled(marcada);
    (opcion == 1 ? ImprimeTarjetaOpc1 : ImprimeTarjetaOpc2) = marcada;
}

// Runs on each change of the country text, including half-typed ones. While the text does not
// validate, the models already listed stay as they are.
void frmServiciosPasajerosIntConfig::ReglaPais(CuadroCombo* pais, CuadroCombo* modelo)
{
    if (!FuncionesVarias::ComboValidarCodigo(pais))
        return;
    modelo->clear();
    modelo->addItems(Modelos(pais->currentText()));
    const QString elegido = FuncionesAbstractas::ObtenerTexto(pais->currentText());
    const int indice = elegido.isEmpty() ? -1 : modelo->findText(elegido);
    // Without a match the first model is taken, so "BR Brasil" ends on "Modelo 1". An empty list
    // gives -1, no selection.
    modelo->setCurrentIndex(indice >= 0 ? indice : (modelo->count() > 0 ? 0 : -1));
}

// Checks the options in turn and stops at the first failure, with the focus on the field at fault
// when there is one. The members are written only after all checks pass.
void frmServiciosPasajerosIntConfig::Imprimir()
{
    const bool uno = chkOpcion1->isChecked(), dos = chkOpcion2->isChecked();
    const auto falla = [](const QString& texto, QWidget* foco) {
        FuncionesVarias::MostrarMensaje(texto);
        if (foco)
            foco->setFocus();
    };
    if (!uno && !dos)
        return falla(QStringLiteral("Debe seleccionar alguna de las opciones para imprimir"), nullptr);
    // Only the same country with the same model is refused: Brazil with models 1 and 2 passes.
    // This check comes before the empty ones, so two ticked options left blank are reported as
    // equal.
    if (uno && dos && cmbOpcion1Pais->currentText() == cmbOpcion2Pais->currentText()
        && cmbOpcion1Modelo->currentText() == cmbOpcion2Modelo->currentText())
        return falla(QStringLiteral("Ambas opciones de impresión son iguales. Verifique la configuración"), nullptr);
    if (uno && cmbOpcion1Pais->currentText().trimmed().isEmpty())
        return falla(QStringLiteral("Seleccione el País para la Opción 1"), cmbOpcion1Pais);
    if (uno && cmbOpcion1Modelo->currentText().trimmed().isEmpty())
        return falla(QStringLiteral("Seleccione el Modelo para la Opción 1"), cmbOpcion1Modelo);
    if (dos && cmbOpcion2Pais->currentText().trimmed().isEmpty())
        return falla(QStringLiteral("Seleccione el País para la Opción 2"), cmbOpcion2Pais);
    if (dos && cmbOpcion2Modelo->currentText().trimmed().isEmpty())
        return falla(QStringLiteral("Seleccione el Modelo para la Opción 2"), cmbOpcion2Modelo);
    // "AR Argentina" becomes "AR", and "Modelo 1" becomes "1" once the space is trimmed. The
    // fields of an unticked option are copied too, so the flags, not the codes, tell which options
    // to print.
    Opcion1PaisCodigo = cmbOpcion1Pais->currentText().left(2).trimmed();
    Opcion1Modelo = cmbOpcion1Modelo->currentText().right(2).trimmed();
    Opcion2PaisCodigo = cmbOpcion2Pais->currentText().left(2).trimmed();
    Opcion2Modelo = cmbOpcion2Modelo->currentText().right(2).trimmed();
    // Set before the dialog closes, because closeEvent turns any value other than 6 into a cancel.
    Result = 6;
    hide();
    done(Accepted);
}

// Clears the codes and models, presets included, so a cancelled dialog returns no option to print.
void frmServiciosPasajerosIntConfig::Cancelar()
{
    Result = 7;
    Opcion1PaisCodigo.clear();
    Opcion1Modelo.clear();
    Opcion2PaisCodigo.clear();
    Opcion2Modelo.clear();
    hide();
    done(Rejected);
}

void frmServiciosPasajerosIntConfig::closeEvent(QCloseEvent* evento)
{
    // The close box is a cancel.
    if (Result != 6)
        Cancelar();
    Ventana::closeEvent(evento);
}

// Y or S prints and N cancels, in either case. Texts of other lengths, such as the empty text of
// an arrow key, are left alone. True means the key was used and must go no further.
bool frmServiciosPasajerosIntConfig::TeclaRapida(const QString& texto)
{
    if (texto.size() != 1)
        return false;
    const QChar c = texto.at(0);
    if (QStringLiteral("YySs").contains(c)) {
        Imprimir();
        return true;
    }
    if (c == u'N' || c == u'n') {
        Cancelar();
        return true;
    }
    return false;
}

bool frmServiciosPasajerosIntConfig::eventFilter(QObject* objeto, QEvent* evento)
{
    // The dialog sees typed characters before its controls.
    if (evento->type() == QEvent::KeyPress && !(static_cast<QKeyEvent*>(evento)->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && TeclaRapida(static_cast<QKeyEvent*>(evento)->text()))
        return true;
    return Ventana::eventFilter(objeto, evento);
}

// Covers keys that reach the dialog itself, which is not among the children being filtered.
void frmServiciosPasajerosIntConfig::keyPressEvent(QKeyEvent* evento)
{
    if (!(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && TeclaRapida(evento->text()))
        return;
    Ventana::keyPressEvent(evento);
}

ZOLM_VENTANA(frmServiciosPasajerosIntConfig)

#include "moc_frmServiciosPasajerosIntConfig.cpp"
