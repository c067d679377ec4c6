/*
 * Edits or shows one template, working out what it is worth while the user types. Form_Load reads
 * the company's unit values and, unless adding, the stored template from the same call, then sets
 * the controls for the mode in TipoOperacion. Changes to a quantity or to the fixed amount run
 * CalcularImportesPlantilla, whose total ValidarPlantilla later relies on. AceptarPlantilla
 * validates, saves and writes Exito on the calling window before closing; Salir writes it as
 * false.
 */
#include "frmReintegrosPlantillasABM.h"

#include <QGroupBox>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmReintegrosPlantillasABMInterno {

// This order is shared by Cant, Uni, Imp, the two column lists in Form_Load and the quantities
// sent on saving. Changing it in one place alone would put amounts under the wrong item.
const char* const kItem[] = {"Desayuno", "Almuerzo", "Merienda", "Cena", "Cama"};

} // namespace frmReintegrosPlantillasABMInterno
} // namespace

frmReintegrosPlantillasABM::frmReintegrosPlantillasABM(QWidget* padre) : Ventana(padre, QStringLiteral("Plantilla de reintegros"))
{
    namespace I = frmReintegrosPlantillasABMInterno;
    Opciones.Centrar = false;
    fraTextos = Control<QGroupBox>("fraTextos");
    fraCalculos = Control<QGroupBox>("fraCalculos");
    auto* fraContenedor = Control<QWidget>("fraContenedor");
    txtCodigo = Control<fpText>("txtCodigo");
    txtCodigo->setMaxLength(3);
    txtCodigo->setMaximumWidth(50);
    txtDescripcion = Control<fpText>("txtDescripcion");
    txtDescripcion->setMaxLength(30);
    txtObservaciones = Control<fpText>("txtObservaciones");
    txtObservaciones->setMaxLength(60);
    // Builds the object names from the item: k = 0 with "fp" and "Cant" gives fpDesayunoCant.
    const auto nombre = [](const char* prefijo, int k, const char* sufijo) {
        return QLatin1String(prefijo) + QLatin1String(I::kItem[k]) + QLatin1String(sufijo);
    };
    for (int k = 0; k < 5; ++k) {
        Cant[size_t(k)] = new fpLongInteger(this);
        Cant[size_t(k)]->setObjectName(nombre("fp", k, "Cant"));
        Cant[size_t(k)]->SetRango(0, 99);
        Cant[size_t(k)]->setMaximumWidth(50);
        Uni[size_t(k)] = new fpCurrency(this);
        Uni[size_t(k)]->setObjectName(nombre("fp", k, "Uni"));
        Uni[size_t(k)]->SetRango(0, 99999);
        // Unit values come from the company's parameters and are not typed here.
        Uni[size_t(k)]->setReadOnly(true);
        Imp[size_t(k)] = new fpCurrency(this);
        Imp[size_t(k)]->setObjectName(nombre("fp", k, "Imp"));
        // Wide enough for the largest product: 99 units at 99999 make 9899901.
        Imp[size_t(k)]->SetRango(0, 99999999.99);
        Imp[size_t(k)]->setReadOnly(true);
    }
    fpMontoFijo = Control<fpCurrency>("fpMontoFijo");
    fpMontoFijo->SetRango(0, 999999.99);
    fpTotal = Control<fpCurrency>("fpTotal");
    fpTotal->setReadOnly(true);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // Shown only when consulting, where it takes the place of the other two buttons.
    cmdVolver->hide();

    namespace F = Formulario;
    F::Poner(fraTextos, F::Campos({{"Código", txtCodigo}, {"Descripción", txtDescripcion}, {"Observaciones", txtObservaciones}}));
    QList<QList<F::Elemento>> filas;
    filas << QList<F::Elemento>{F::Elemento(), "Cantidad", "Unitario", "Importe"};
    for (int k = 0; k < 5; ++k)
        filas << QList<F::Elemento>{QString::fromUtf8(I::kItem[k]), Cant[size_t(k)], Uni[size_t(k)], Imp[size_t(k)]};
    filas << QList<F::Elemento>{"Monto Fijo", F::Elemento(), F::Elemento(), fpMontoFijo};
    filas << QList<F::Elemento>{"Total", F::Elemento(), F::Elemento(), fpTotal};
    F::Poner(fraCalculos, F::Campos(filas).EstiraColumna(1, 0));
    F::Poner(fraContenedor, F::Botones({}, {cmdAceptar, cmdCancelar, cmdVolver}).Margenes(0));
    F::Poner(this, F::Columna({fraTextos, fraCalculos, fraContenedor}));

    // textChanged also fires when code sets the text, so loading a stored template recalculates as
    // well. The unit values are not connected, which is why Form_Load calculates once more at its
    // end.
    for (fpLongInteger* c : Cant)
        connect(c, &QLineEdit::textChanged, this, &frmReintegrosPlantillasABM::CalcularImportesPlantilla);
    connect(fpMontoFijo, &QLineEdit::textChanged, this, &frmReintegrosPlantillasABM::CalcularImportesPlantilla);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmReintegrosPlantillasABM::AceptarPlantilla);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmReintegrosPlantillasABM::Salir);
    connect(cmdVolver, &QPushButton::clicked, this, &frmReintegrosPlantillasABM::Salir);
    VigilarCambios({fraTextos, fraCalculos});
}

bool frmReintegrosPlantillasABM::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    for (fpText* t : {txtCodigo, txtDescripcion, txtObservaciones})
        NEEDED1::ConfigurarTexto(t, false, false);
    for (size_t k = 0; k < 5; ++k) {
        FuncionesVarias::ConfigurarEntero(Cant[k]);
        NEEDED1::ConfigurarMoneda(Uni[k]);
    }
    NEEDED1::ConfigurarMoneda(fpMontoFijo);
    NEEDED1::ConfigurarMoneda(fpTotal);

    ClsAplicacion& app = *Aplicacion();
    // When adding, the code is sent blank whatever Codigo holds, as there is no stored template to
    // read.
    const Llamada diseno = Llamada(QStringLiteral("frmReintegrosPlantillasABM_Design")).Texto(Empresa).Texto(TipoOperacion == 0 ? QString() : Codigo);
    const bool valores = app.ConsultarSQLMR(false, diseno, false);
    // Without unit values the window still opens, and a template can be made from the fixed
    // amount.
    if (!valores) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay parámetros de reintegros definidos"), 0);
        for (fpCurrency* u : Uni)
            u->setEnabled(false);
    } else {
        const char* const columna[] = {"fpValorDesayuno", "fpValorAlmuerzo", "fpValorMerienda", "fpValorCena", "fpValorCama"};
        for (size_t k = 0; k < 5; ++k)
            Uni[k]->SetValue(app.Campo(QLatin1String(columna[k])));
    }
    // The stored template is the second result of the same call, so it can be read only after the
    // unit values. The order of the tests matters: the pending result is read only once it is
    // known to exist. If it is missing, the fields stay blank.
    if (TipoOperacion != 0 && app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        txtCodigo->setText(Codigo);
        txtDescripcion->setText(app.Campo(QStringLiteral("Descripcion")).trimmed());
        txtObservaciones->setText(app.Campo(QStringLiteral("Observaciones")).trimmed());
        const char* const columna[] = {"DesayunoCant", "AlmuerzoCant", "MeriendaCant", "CenaCant", "CamaCant"};
        for (size_t k = 0; k < 5; ++k)
            Cant[k]->SetValue(app.Campo(QLatin1String(columna[k])));
        fpMontoFijo->SetValue(app.Campo(QStringLiteral("MontoFijo")));
    }
    // The body is empty because the call in the condition does the work, using up the results
    // still waiting on the connection.
    while (app.HayMasResultados()) {
    }
    // The code identifies the stored template, so it is fixed while modifying. Consulting disables
    // both groups whole and leaves only the button to go back.
    if (TipoOperacion == 1) {
        txtCodigo->setEnabled(false);
    } else if (TipoOperacion == 2) {
        cmdAceptar->hide();
        cmdCancelar->hide();
        cmdVolver->show();
        fraTextos->setEnabled(false);
        fraCalculos->setEnabled(false);
    }
    // Needed even when no quantity changed during the load, as when adding, so that amounts and
    // total start out filled in.
    CalcularImportesPlantilla();
    return true;
}

void frmReintegrosPlantillasABM::CalcularImportesPlantilla()
{
    // The total starts from the fixed amount and gathers the items: 3 at 12.50 give 37.50, and
    // with a fixed 10.00 the total is 47.50. Both are set from the Importe itself, not from the
    // text displayed.
    Importe total = fpMontoFijo->Monto();
    for (size_t k = 0; k < 5; ++k) {
        const Importe importe = Uni[k]->Monto().Por(Cant[k]->Valor());
        Imp[k]->SetDiezmilesimos(importe.Diezmilesimos());
        total += importe;
    }
    fpTotal->SetDiezmilesimos(total.Diezmilesimos());
}

bool frmReintegrosPlantillasABM::ValidarPlantilla()
{
    const QString codigo = txtCodigo->text();
    // Shows the message, moves the focus when it can and returns false, so each check below ends
    // the validation at the first failure. The code box is disabled while modifying and then gets
    // no focus.
    const auto fallar = [](const QString& mensaje, QWidget* foco) {
        FuncionesVarias::MostrarMensaje(mensaje, 0);
        if (foco && foco->isEnabled())
            foco->setFocus();
        return false;
    };
    if (codigo.trimmed().isEmpty())
        return fallar(QStringLiteral("Debe ingresar un código válido"), txtCodigo);
    // The length is that of the untrimmed text, and the box takes 3 characters at most, so exactly
    // 3 are required. "AB" stops here, while "A B" passes and is refused by the next check for its
    // blank.
    if (codigo.size() < 3)
        return fallar(QStringLiteral("El código debe tener 3 caracteres"), txtCodigo);
    if (codigo.contains(QLatin1Char(' ')))
        return fallar(QStringLiteral("El código no puede contener espacios en blanco"), txtCodigo);
    if (txtDescripcion->text().trimmed().isEmpty())
        return fallar(QStringLiteral("Debe ingresar una descripción válida"), txtDescripcion);
    // One test covers the five items and the fixed amount together. No single field is to blame,
    // so the focus stays where it is.
    if (fpTotal->Monto().EsCero())
        return fallar(QStringLiteral("Debe setear algún valor para la plantilla"), nullptr);
    return true;
}

void frmReintegrosPlantillasABM::AceptarPlantilla()
{
    if (!ValidarPlantilla())
        return;
    // The arguments go by position: operation, company, code, texts, the five quantities in item
    // order, fixed amount and user. Unit values and total are not sent.
    Llamada abm = Llamada(QStringLiteral("Personal_Reintegros_Plant_ABM"))
                      .Texto(TipoOperacion == 1 ? QStringLiteral("M") : QStringLiteral("A"))
                      .Texto(Empresa)
                      .Texto(txtCodigo->text())
                      .Texto(txtDescripcion->text())
                      .Texto(txtObservaciones->text());
    for (const fpLongInteger* c : Cant)
        abm.Texto(QString::number(c->Valor()));
    abm.Texto(fpMontoFijo->Monto().Texto()).Texto(Aplicacion()->Usuario);
    // A failed save leaves the window open with what was typed, and Exito is not touched.
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), abm).Informar(QStringLiteral("No se pudo grabar la plantilla")))
        return;
    // Written before closing, because the list tests Exito as soon as the modal window returns.
    // There may be no calling window, hence the test.
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", true);
    CerrarGuardado();
}

void frmReintegrosPlantillasABM::Salir()
{
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", false);
    close();
}

ZOLM_VENTANA(frmReintegrosPlantillasABM)

#include "moc_frmReintegrosPlantillasABM.cpp"
