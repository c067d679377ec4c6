/*
 * Shows a company's expense parameters, saves an edited set as a new version and can display an
 * earlier one read-only. Hours live twice: the visible fields whose names end in 2 are for typing,
 * while hidden labels with the plain names carry the stored text. CargarVersion copies labels to
 * fields after reading, and GrabarParametros copies fields to labels before saving. VerHistorial
 * changes Item and TipoOperacion, then reloads and lets AjustarModo switch the buttons and frames.
 */
#include "frmReintegroParametros.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmReintegroParametrosHis.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmReintegroParametrosInterno {

// These words become part of the control names through Nombre, so their spelling and order must
// agree with the columns that ParametrosGastos reads.
const char* const kComida[] = {"Desayuno", "Almuerzo", "Merienda", "Cena"};
const char* const kComidaMinuscula[] = {"desayuno", "almuerzo", "merienda", "cena"};

// Nombre("fpCobra", 1, "2") gives "fpCobraAlmuerzo2", the typing field; without the suffix it
// gives "fpCobraAlmuerzo", the hidden label.
QString Nombre(const char* prefijo, int c, const char* sufijo = "")
{
    return QLatin1String(prefijo) + QLatin1String(kComida[c]) + QLatin1String(sufijo);
}

// An empty field counts as midnight, so EsCero cannot tell it from a typed 00:00 and the
// validation refuses both.
QTime Hora(const fpDateTime* campo) { return campo->Vacio() ? QTime(0, 0) : campo->Hora(); }
bool EsCero(const fpDateTime* campo) { return Hora(campo) == QTime(0, 0); }

} // namespace frmReintegroParametrosInterno
} // namespace

frmReintegroParametros::frmReintegroParametros(QWidget* padre) : Ventana(padre, QStringLiteral("Parametros de Gastos"))
{
    namespace I = frmReintegroParametrosInterno;
    // Form_Load centres the window itself.
    Opciones.Centrar = false;
    fraGastos = Control<QGroupBox>("fraGastos", QStringLiteral("Parametros de Gastos"));
    fraValores = Control<QGroupBox>("fraValores", QStringLiteral("Valores"));
    fraCama = Control<QGroupBox>("fraCama", QStringLiteral("Gastos por cama en espera fuera de residencia"));
    fraAdicional = Control<QGroupBox>("fraAdicional");
    auto* fraModoCalculo = Control<QGroupBox>("fraModoCalculo", QStringLiteral("Modo cálculo por defecto"));
    auto* SSFrame1 = Control<QGroupBox>("SSFrame1", QStringLiteral("Valor por defecto para otros gastos"));
    auto* SSFrame4 = Control<QGroupBox>("SSFrame4");
    auto* fraBotones = Control<QWidget>("fraBotones");
    // Makes an hour field for typing. It starts at 00:00, which the validation treats as not
    // filled in.
    const auto hora = [this](const QString& nombre) {
        auto* f = new fpDateTime(this);
        f->setObjectName(nombre);
        f->SetFormato(QStringLiteral("HH:mm"));
        f->SetValue(QStringLiteral("00:00"));
        f->setMaximumWidth(60);
        return f;
    };
    // Makes a label that is never shown and only holds text under a given name, for loading and
    // saving the window's data.
    const auto oculta = [this](const QString& nombre) {
        auto* l = new QLabel(this);
        l->setObjectName(nombre);
        l->hide();
        return l;
    };
    // The range keeps negative amounts out, so the validation needs to look only for zero.
    const auto moneda = [this](const QString& nombre) {
        auto* f = new fpCurrency(this);
        f->setObjectName(nombre);
        f->SetRango(0, 999999.99);
        f->setMaximumWidth(100);
        return f;
    };
    const auto horas = [this](const char* nombre) {
        auto* f = Control<fpLongInteger>(nombre);
        f->SetRango(0, 9999);
        f->SetMiles(false);
        f->setMaximumWidth(50);
        return f;
    };
    for (int c = 0; c < 4; ++c) {
        fpCobra2[size_t(c)] = hora(I::Nombre("fpCobra", c, "2"));
        fpNoCobra2[size_t(c)] = hora(I::Nombre("fpNoCobra", c, "2"));
        fpCobra[size_t(c)] = oculta(I::Nombre("fpCobra", c));
        fpNoCobra[size_t(c)] = oculta(I::Nombre("fpNoCobra", c));
        fpValor[size_t(c)] = moneda(I::Nombre("fpValor", c));
    }
    lblEmpresa = oculta(QStringLiteral("lblEmpresa"));
    fpValorCama = moneda(QStringLiteral("fpValorCama"));
    // Index 4 is the bed, the same order as ParametrosGastos::Bloquea; the rows of the values
    // frame use these indexes.
    const char* const bloquea[] = {"chkBloqueaDesayuno", "chkBloqueaAlmuerzo", "chkBloqueaMerienda", "chkBloqueaCena",
                                   "chkBloqueaCama"};
    const char* const bloqueaTexto[] = {"Desayuno", "Almuerzo", "Merienda", "Cena", "Cama"};
    for (int k = 0; k < 5; ++k)
        chkBloquea[size_t(k)] = Control<QCheckBox>(bloquea[k], QString::fromUtf8(bloqueaTexto[k]));
    fpCamaDesde1 = horas("fpCamaDesde1");
    fpCamaHasta1 = horas("fpCamaHasta1");
    fpCamaDesde2 = horas("fpCamaDesde2");
    fpCamaHasta2 = horas("fpCamaHasta2");
    fpCamaDesde3 = horas("fpCamaDesde3");
    // The lower limits of the second and third brackets are not typed: they follow the upper limit
    // of the bracket before, through the connections below.
    fpCamaDesde2->setReadOnly(true);
    fpCamaDesde3->setReadOnly(true);
    fpCamaValor1 = moneda(QStringLiteral("fpCamaValor1"));
    fpCamaValor2 = moneda(QStringLiteral("fpCamaValor2"));
    fpCamaValor3 = moneda(QStringLiteral("fpCamaValor3"));
    chkCamaAdicional = Control<QCheckBox>("chkCamaAdicional", QStringLiteral("Cama adicional"));
    fpCamaAdicionalDesde2 = hora(QStringLiteral("fpCamaAdicionalDesde2"));
    fpCamaAdicionalHasta2 = hora(QStringLiteral("fpCamaAdicionalHasta2"));
    fpCamaAdicionalDesde = oculta(QStringLiteral("fpCamaAdicionalDesde"));
    fpCamaAdicionalHasta = oculta(QStringLiteral("fpCamaAdicionalHasta"));
    fpCamaAdicionalValor = moneda(QStringLiteral("fpCamaAdicionalValor"));
    // Both buttons share one name and differ by the value in the last argument; "S" is the value
    // ParametrosGastos::LeerColumnas tests to choose the template mode.
    optModoCalculoH = Control<QRadioButton>("optModoCalculo", QStringLiteral("Por horarios"), QStringLiteral("H"));
    optModoCalculoS = Control<QRadioButton>("optModoCalculo", QStringLiteral("Por servicios (plantillas)"), QStringLiteral("S"));
    optOtrosGastosR = Control<QRadioButton>("optOtrosGastos", QStringLiteral("A Rendir"), QStringLiteral("R"));
    optOtrosGastosN = Control<QRadioButton>("optOtrosGastos", QStringLiteral("No a Rendir"), QStringLiteral("N"));
    chkReimpresion = Control<QCheckBox>("chkReimpresion", QStringLiteral("Permitir reimpresion"));
    chkMasdeunReintegro = Control<QCheckBox>("chkMasdeunReintegro", QStringLiteral("Más de un reintegro por servicio/legajo"));
    chkImpresionMuestraLista = Control<QCheckBox>("chkImpresionMuestraLista", QStringLiteral("Imprime listado reintegros impresos"));
    lblAltaUsuario = Control<fpText>("lblAltaUsuario");
    lblAltaFecha = Control<fpText>("lblAltaFecha");
    lblAltaUsuario->setReadOnly(true);
    lblAltaFecha->setReadOnly(true);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // The window starts with the editing buttons; AjustarModo shows this one in their place when a
    // stored version is on view.
    cmdVolver->hide();
    // The additional bed travels with the version but is not shown here.
    fraAdicional->hide();
    chkCamaAdicional->hide();

    namespace F = Formulario;
    QList<QList<F::Elemento>> gastos;
    for (int c = 0; c < 4; ++c)
        gastos << QList<F::Elemento>{"Saliendo antes de las", fpCobra2[size_t(c)],
                                     QStringLiteral("cobra ") + QLatin1String(I::kComidaMinuscula[c]), F::Espacio(16),
                                     "Llegando antes de las", fpNoCobra2[size_t(c)],
                                     QStringLiteral("no cobra ") + QLatin1String(I::kComidaMinuscula[c]), F::Estirar()};
    F::Poner(fraGastos, F::Campos(gastos).EstiraColumna(1, 0));
    QList<QList<F::Elemento>> valores;
    for (int c = 0; c < 4; ++c)
        valores << QList<F::Elemento>{QString::fromUtf8(I::kComida[c]), fpValor[size_t(c)], chkBloquea[size_t(c)]};
    valores << QList<F::Elemento>{"Cama", fpValorCama, chkBloquea[4]};
    F::Poner(fraValores, F::Columna({F::Fila({F::Estirar(), "Bloqueado"}), F::Campos(valores).EstiraColumna(1, 0)}));
    // The two empty elements in the third row stand where the others have their upper limit,
    // keeping the value fields in one column; the last bracket is open upwards.
    F::Poner(fraCama, F::Campos({
                          {"Mas de", fpCamaDesde1, "y hasta", fpCamaHasta1, "cobra", fpCamaValor1, F::Estirar()},
                          {"Mas de", fpCamaDesde2, "y hasta", fpCamaHasta2, "cobra", fpCamaValor2, F::Estirar()},
                          {"Mas de", fpCamaDesde3, F::Elemento(), F::Elemento(), "cobra", fpCamaValor3, F::Estirar()},
                      }).EstiraColumna(1, 0));
    F::Poner(fraAdicional, F::Fila({"Llegando antes de las", fpCamaAdicionalDesde2, "y partiendo despues de las",
                                    fpCamaAdicionalHasta2, "cobra", fpCamaAdicionalValor}));
    F::Poner(fraModoCalculo, F::Columna({optModoCalculoH, optModoCalculoS}));
    F::Poner(SSFrame1, F::Columna({optOtrosGastosR, optOtrosGastosN}));
    F::Poner(SSFrame4, F::Fila({"Usuario:", lblAltaUsuario, "Fecha:", lblAltaFecha}));
    F::Poner(fraBotones, F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar, cmdVolver}).Margenes(0));
    F::Poner(this, F::Columna({
                       fraGastos,
                       F::Fila({fraValores, F::Control(fraCama).Estira(1)}),
                       chkCamaAdicional,
                       fraAdicional,
                       F::Fila({fraModoCalculo, SSFrame1, F::Columna({chkReimpresion, chkMasdeunReintegro, chkImpresionMuestraLista}),
                                F::Estirar()}),
                       SSFrame4,
                       fraBotones,
                   }));

    // Keeps the brackets joined: typing 8 as the first upper limit makes 8 the second lower limit.
    // ValorCamaPorHoras excludes the upper limit and includes the lower one, so a wait of 8 hours
    // falls in the second bracket only.
    connect(fpCamaHasta1, &QLineEdit::textChanged, this, [this] { fpCamaDesde2->SetValor(fpCamaHasta1->Valor()); });
    connect(fpCamaHasta2, &QLineEdit::textChanged, this, [this] { fpCamaDesde3->SetValor(fpCamaHasta2->Valor()); });
    connect(chkCamaAdicional, &QCheckBox::toggled, fraAdicional, &QWidget::setEnabled);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmReintegroParametros::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdHistorial, &QPushButton::clicked, this, &frmReintegroParametros::VerHistorial);
    // Every value here is a parameter of the new version.
    VigilarCambios({this});
}

// Loads the version that the caller chose through Empresa and Item, which are set after
// construction and so cannot be read in the constructor.
bool frmReintegroParametros::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    for (fpCurrency* f : {fpValor[0], fpValor[1], fpValor[2], fpValor[3], fpValorCama, fpCamaValor1, fpCamaValor2, fpCamaValor3,
                          fpCamaAdicionalValor})
        NEEDED1::ConfigurarMoneda(f);
    CargarVersion();
    return true;
}

// Reads the version named by Empresa and Item and spreads it over the controls. It serves both the
// first load and a choice from the history, so it must leave nothing that depends on the window
// being new.
void frmReintegroParametros::CargarVersion()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada version = Llamada(QStringLiteral("Personal_Reintegros_Param_Consulta2")).Texto(Empresa).Texto(Item);
    if (app.ConsultarSQL(version))
        app.AsignarDatos(this, false);
    // Moves a stored hour from its label to the typing field: the last five characters of
    // "01/01/1900 08:30" are "08:30", and an empty label gives "00:00". It has to run after
    // AsignarDatos, which fills the labels.
    const auto mostrar = [](fpDateTime* campo, const QLabel* etiqueta) {
        const QString texto = etiqueta->text().trimmed();
        campo->SetValue(texto.isEmpty() ? QStringLiteral("00:00") : texto.right(5));
    };
    for (size_t c = 0; c < 4; ++c) {
        mostrar(fpCobra2[c], fpCobra[c]);
        mostrar(fpNoCobra2[c], fpNoCobra[c]);
    }
    mostrar(fpCamaAdicionalDesde2, fpCamaAdicionalDesde);
    mostrar(fpCamaAdicionalHasta2, fpCamaAdicionalHasta);
    // Set by hand because toggled fires only when the box changes; a version with the same mark as
    // before would leave the frame as it was.
    fraAdicional->setEnabled(chkCamaAdicional->isChecked());
}

// Builds the list of checks first and runs it afterwards, stopping at the first that fails. List
// order therefore decides which message appears: missing values come before wrong sequences, so
// the comparisons between hours and between limits work on filled fields.
bool frmReintegroParametros::ValidarParametros()
{
    namespace I = frmReintegroParametrosInterno;
    // The function returns true when the value is wrong. A null foco means the message is shown
    // without moving the focus.
    struct Chequeo {
        std::function<bool()> falla;
        QString mensaje;
        QWidget* foco;
    };
    const QString cama = QStringLiteral("Debe completar gastos por cama en espera fuera de residencia");
    const QString orden = QStringLiteral("los gastos por cama en espera fuera de residencia hasta tienen que ser mayor que los desde");
    // The box is hidden but keeps the mark of the loaded version, so the additional bed is checked
    // only for versions that have it. Its checks carry no focus target, as its frame is hidden
    // too.
    const bool adicional = chkCamaAdicional->isChecked();
    QList<Chequeo> controles;
    const char* const valor[] = {"Debe ingresar el valor desayuno", "Debe ingresar el valor almuerzo",
                                 "Debe ingresar el valor merienda", "Debe ingrsar el valor cena"};
    // The index is captured by value because the checks run after this loop has ended; a reference
    // would point to a variable that no longer exists.
    for (size_t c = 0; c < 4; ++c)
        controles << Chequeo{[this, c] { return fpValor[c]->Monto().EsCero(); }, QString::fromUtf8(valor[c]), fpValor[c]};
    for (size_t c = 0; c < 4; ++c)
        controles << Chequeo{[this, c] { return I::EsCero(fpCobra2[c]); },
                             QStringLiteral("Debe ingresar la hora de saliendo antes que cobra ")
                                 + QLatin1String(I::kComidaMinuscula[c]) + (c == 0 ? QStringLiteral(" ") : QString()),
                             fpCobra2[c]};
    for (size_t c = 0; c < 4; ++c)
        controles << Chequeo{[this, c] { return I::EsCero(fpNoCobra2[c]); },
                             QStringLiteral("Debe ingresar la hora de llegando antes que no cobra ")
                                 + QLatin1String(I::kComidaMinuscula[c]),
                             fpNoCobra2[c]};
    // Desde2 and Desde3 need no check for zero, since they repeat Hasta1 and Hasta2, which are
    // checked here.
    controles << Chequeo{[this] { return fpCamaDesde1->Valor() == 0; }, cama, fpCamaDesde1}
              << Chequeo{[this] { return fpCamaHasta1->Valor() == 0; }, cama, fpCamaHasta1}
              << Chequeo{[this] { return fpCamaHasta2->Valor() == 0; }, cama, fpCamaHasta2}
              << Chequeo{[this, adicional] { return adicional && I::EsCero(fpCamaAdicionalDesde2); },
                         QStringLiteral("Debe ingresar la hora antes de la cama adicional"), nullptr}
              << Chequeo{[this, adicional] { return adicional && I::EsCero(fpCamaAdicionalHasta2); },
                         QStringLiteral("Debe ingresar la hora despues de la cama adicional"), nullptr}
              << Chequeo{[this, adicional] { return adicional && fpCamaAdicionalValor->Monto().EsCero(); },
                         QStringLiteral("Debe ingresar el valor de cobro por cama adicional"), nullptr}
              << Chequeo{[this, adicional] {
                             return adicional && I::Hora(fpCamaAdicionalHasta2) < I::Hora(fpCamaAdicionalDesde2);
                         },
                         QStringLiteral("Debe ingresar la hora despues de la cama adicional posterior a la hora antes"), nullptr};
    const char* const previa[] = {"desayuno", "almuerzo", "merienda"};
    // Compares each meal with the next and blames the later one: breakfast at 08:00 with lunch at
    // 07:30 names lunch and takes the focus there. Equal hours pass. The loop stops at 2 because c
    // + 1 must stay within the four meals.
    for (size_t c = 0; c < 3; ++c)
        controles << Chequeo{[this, c] { return I::Hora(fpCobra2[c]) > I::Hora(fpCobra2[c + 1]); },
                             QStringLiteral("Debe ingresar la hora de saliendo antes que cobra ")
                                 + QLatin1String(I::kComidaMinuscula[c + 1]) + QStringLiteral(" posterior a la del ")
                                 + QLatin1String(previa[c]),
                             fpCobra2[c + 1]};
    for (size_t c = 0; c < 3; ++c)
        controles << Chequeo{[this, c] { return I::Hora(fpNoCobra2[c]) > I::Hora(fpNoCobra2[c + 1]); },
                             QStringLiteral("Debe ingresar la hora de llegando antes que no cobra ")
                                 + QLatin1String(I::kComidaMinuscula[c + 1]) + QStringLiteral(" posterior a la del ")
                                 + QLatin1String(previa[c]),
                             fpNoCobra2[c + 1]};
    // The second comparison is in effect between the two upper limits, as Desde2 mirrors Hasta1:
    // with 8 and then 6, it fails and the focus goes to Hasta2.
    controles << Chequeo{[this] { return fpCamaHasta1->Valor() < fpCamaDesde1->Valor(); }, orden, fpCamaHasta1}
              << Chequeo{[this] { return fpCamaHasta2->Valor() < fpCamaDesde2->Valor(); }, orden, fpCamaHasta2};
    for (const Chequeo& c : controles) {
        if (c.falla()) {
            FuncionesVarias::MostrarMensaje(c.mensaje, 0);
            // A disabled or invisible field is left alone; the message alone then tells what is
            // wrong.
            if (c.foco && c.foco->isVisible() && c.foco->isEnabled())
                c.foco->setFocus();
            return false;
        }
    }
    return true;
}

// Validates before asking, so the user confirms only values that can be sent. Answering No, or a
// save that does not succeed, leaves the window open with everything typed.
void frmReintegroParametros::Aceptar()
{
    if (!ValidarParametros())
        return;
    if (Plataforma::MsgBox(QStringLiteral("¿Confirma la grabación de los nuevos valores para los parámetros?"),
                           vb::vbYesNo | vb::vbCritical, QStringLiteral(" Atención"), this)
        == vb::vbNo)
        return;
    if (GrabarParametros())
        CerrarGuardado();
}

// Puts the hours, user and company into the controls that are saved, then hands the whole window
// to GrabarDatos. Returns true only for an answer of 0; the caller closes the window on that.
bool frmReintegroParametros::GrabarParametros()
{
    ClsAplicacion& app = *Aplicacion();
    const auto preparar = [](QLabel* etiqueta, const fpDateTime* campo) {
        // Writes the form that CargarVersion takes apart: "08:30" is stored as "01/01/1900 08:30".
        // The hour must stay in the last five characters, or reading it back would cut it wrongly.
        etiqueta->setText(QStringLiteral("01/01/1900 ") + (campo->Vacio() ? QStringLiteral("00:00") : campo->Value()));
    };
    for (size_t c = 0; c < 4; ++c) {
        preparar(fpCobra[c], fpCobra2[c]);
        preparar(fpNoCobra[c], fpNoCobra2[c]);
    }
    preparar(fpCamaAdicionalDesde, fpCamaAdicionalDesde2);
    preparar(fpCamaAdicionalHasta, fpCamaAdicionalHasta2);
    // Replaces the user shown for the loaded version with the one saving now, even if the save
    // then fails.
    lblAltaUsuario->setText(app.Usuario);
    lblEmpresa->setText(Empresa);
    // Asked with a blank company and not followed by AsignarDatos, so the values typed in the
    // window are not overwritten.
    app.ConsultarSQL(Llamada(QStringLiteral("Personal_Reintegros_Param_Consulta2")).Texto(QStringLiteral(" ")).Texto(Item));
    // The operation is always "A": saving adds a version and leaves the earlier ones for the
    // history. The labels filled above must be ready by now, because the values are taken from
    // this window.
    const std::optional<int> respuesta = app.GrabarDatos(QStringLiteral("Personal_Reintegros_Param_ABMD2 "), QStringLiteral("A"), this, true);
    if (respuesta && *respuesta == 0)
        return true;
    // A driver error was shown by the application; a refusal of the server says so here.
    if (respuesta && *respuesta > 0)
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudieron grabar los parámetros de gastos"), 0);
    // An empty or negative answer also ends here, with no message from this method.
    return false;
}

// Opens the history as a modal window and, if a version was picked there, loads it here for
// viewing. Blank or "0" in Selecciono means nothing was picked; that is tested before PuedeSalir,
// so the user is asked about unsaved values only when they would be replaced.
void frmReintegroParametros::VerHistorial()
{
    frmReintegroParametrosHis historial(this);
    historial.Empresa = Empresa;
    Plataforma::MostrarModal(&historial);
    // A stored version shown in place of the values typed throws them away: asked as leaving is.
    if (historial.Selecciono.trimmed() != QLatin1String("0") && !historial.Selecciono.trimmed().isEmpty() && PuedeSalir()) {
        // Clears the pending changes that the user has just agreed to lose, so that closing later
        // does not ask about them again.
        CambiosGuardados();
        // Item must change before CargarVersion, which reads the version by it.
        Item = historial.Selecciono.trimmed();
        // Any value other than 0 takes the window out of editing in AjustarModo.
        TipoOperacion = 2;
        CargarVersion();
        // Runs after CargarVersion because that method may enable the additional bed's frame from
        // its check box; this call disables it again for a version on view.
        AjustarModo();
    }
    // Done on both paths, whether a version was picked or not, and only after the last use of
    // Selecciono.
    historial.Descargar();
}

// Fits the window to TipoOperacion: with 0 it offers Aceptar and Cancelar, otherwise only Volver
// takes their place and the listed frames stop accepting input. Call it again after each change of
// TipoOperacion, since nothing here follows that value by itself.
void frmReintegroParametros::AjustarModo()
{
    const bool edicion = TipoOperacion == 0;
    cmdAceptar->setVisible(edicion);
    cmdCancelar->setVisible(edicion);
    cmdVolver->setVisible(!edicion);
    // The history stays within reach in both modes, so another version can be picked while one is
    // on view.
    cmdHistorial->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{fraAdicional, fraCama, fraGastos, fraValores, chkCamaAdicional})
        w->setEnabled(edicion);
}

ZOLM_VENTANA(frmReintegroParametros)

#include "moc_frmReintegroParametros.cpp"
