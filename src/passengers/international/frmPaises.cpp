/*
 * Edits one country in a modal form whose mode comes from properties set before it loads:
 * TipoDeOperacion 0 adds and 1 changes the country given in the Codigo and Descripcion properties.
 * Form_Load fills the ISO list and, for a change, the fields; the accept buttons then run Grabar,
 * which checks the fields and sends the same server call in both modes. The outcome is left in
 * Resultado, which Agregar reads once the window has ended.
 */
#include "frmPaises.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/fpText.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "platform/Modal.h"
#include "ui/RegistroVentanas.h"

frmPaises::frmPaises(QWidget* padre) : Ventana(padre, QStringLiteral("Paises"), QStringLiteral("Servicios en Venta"))
{
    txtCodigo = Control<QLineEdit>("txtCodigo");
    txtCodigo->setMaxLength(3);
    txtDescripcion = Control<QLineEdit>("txtDescripcion");
    txtDescripcion->setMaxLength(40);
    fpCodigoPaisInt = Control<fpText>("fpCodigoPaisInt");
    fpCodigoPaisAFIP = Control<fpText>("fpCodigoPaisAFIP");
    fpCodigoPaisAFIP->setMaxLength(5);
    cboPaisesISO = Control<CuadroCombo>("cboPaisesISO");
    cboPaisesISO->setEditable(true);
    cmdSeleccionarPaisISO = Control<QPushButton>("cmdSeleccionarPaisISO");
    ComboBusqueda::Unir(cboPaisesISO, cmdSeleccionarPaisISO,
                        {.Titulo = QStringLiteral("País ISO"), .AlEscribir = ComboBusqueda::Validar::Codigo,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    panFondo = Control<QFrame>("panFondo");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    fraBotones = Control<QFrame>("fraBotones");
    cmdTraficoAceptar = Control<QPushButton>("cmdTraficoAceptar", QStringLiteral("&Aceptar"));
    cmdTraficoCancelar = Control<QPushButton>("cmdTraficoCancelar", QStringLiteral("&Cancelar"));
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));
    namespace F = Formulario;
    F::Poner(panFondo, F::Botones({}, {cmdAceptar, cmdVolver}).Margenes(0));
    F::Poner(fraBotones, F::Botones({cmdHistorial}, {cmdTraficoAceptar, cmdTraficoCancelar}).Margenes(0));
    F::Poner(this, F::Columna({F::Campos({{"Código:", txtCodigo},
                                          {"Descripción:", txtDescripcion},
                                          {"Código País int:", F::Fila({cboPaisesISO, cmdSeleccionarPaisISO, fpCodigoPaisInt})},
                                          {"Código País AFIP:", fpCodigoPaisAFIP}}),
                               panFondo, fraBotones}));
    // Hidden while adding; Form_Load shows it for a change, with the ISO code the caller passed.
    // Grabar doesn't read it: the code it sends comes from cboPaisesISO.
    fpCodigoPaisInt->hide();
    for (QPushButton* b : {cmdAceptar, cmdTraficoAceptar})
        connect(b, &QPushButton::clicked, this, [this] {
            if (Grabar()) {
                // Resultado is set before the dialog ends because the opener reads it afterwards.
                // When Grabar fails, neither line runs and the form stays open for another try.
                Resultado = true;
                done(Accepted);
            }
        });
    for (QPushButton* b : {cmdVolver, cmdTraficoCancelar})
        connect(b, &QPushButton::clicked, this, [this] {
            // If PuedeSalir refuses, the form stays open and Resultado is left as it was.
            if (!PuedeSalir())
                return;
            Resultado = false;
            reject();
        });
    connect(cmdHistorial, &QPushButton::clicked, this, [this] {
        // Consults the code now in the field, not CodigoDePais. The button sits in fraBotones, so
        // it isn't shown when AplicacionExistente is 2.
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(
            Llamada(QStringLiteral("Paises_Audit_Consultar")).Texto(txtCodigo->text().trimmed()), QStringLiteral("Paises"));
    });
    VigilarCambios({this});
}

bool frmPaises::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    bool cache = false;
    // The list has to be loaded before the stored ISO code is put in the combo below, since that
    // code is then checked with ComboValidarCodigo.
    Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Paises_ISO_Cb")), cboPaisesISO, cache);
    panFondo->setVisible(AplicacionExistente == 2);
    fraBotones->setVisible(AplicacionExistente != 2);
    // With a value other than 0 or 1 the fields stay empty and the constructor's title remains.
    if (TipoDeOperacion == 1) {
        txtCodigo->setText(CodigoDePais);
        txtDescripcion->setText(DescripcionDePais);
        fpCodigoPaisInt->setText(CodigoDePaisInt);
        fpCodigoPaisInt->show();
        cboPaisesISO->setEditText(CodigoDePaisInt);
        // A stored code that fails the check is cleared from the combo, though fpCodigoPaisInt
        // still shows it. Accepting the form without choosing another then sends an empty ISO
        // code.
        if (!FuncionesVarias::ComboValidarCodigo(cboPaisesISO))
            cboPaisesISO->setEditText(QString());
        fpCodigoPaisAFIP->setText(CodigoPaisAFIP);
        // The code identifies the country being changed, so it can't be edited in this mode.
        txtCodigo->setEnabled(false);
        setWindowTitle(QStringLiteral("Modificar País"));
    } else if (TipoDeOperacion == 0) {
        setWindowTitle(QStringLiteral("Agregar País"));
    }
    return true;
}

bool frmPaises::Grabar()
{
    // The code is checked before the description, so with both empty only the first message
    // appears and the focus goes to the code. Blanks alone count as empty in both.
    if (txtCodigo->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un código válido"));
        txtCodigo->setFocus();
        return false;
    }
    if (txtDescripcion->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar una descripción válida"));
        txtDescripcion->setFocus();
        return false;
    }
    // Only an item of the list is an ISO code: other text goes as none.
    if (!cboPaisesISO->currentText().trimmed().isEmpty() && !FuncionesVarias::ComboValidarCodigo(cboPaisesISO))
        cboPaisesISO->setEditText(QString());
    ClsAplicacion* app = Aplicacion();
    // Only an add asks whether the code is taken, and only the answer 1 refuses it. In a change
    // the code is expected to exist, so the question would block every save. The ISO argument sent
    // below is the first three characters of the combo's text without outer blanks: "AR Argentina"
    // gives "AR" and "ARG Argentina" gives "ARG".
    if (TipoDeOperacion == 0
        && app->EjecutarSQL(Llamada::ConRetorno(QStringLiteral("Paises_Existe")).Texto(txtCodigo->text())) == 1) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ese código de país ya existe"));
        return false;
    }
    // A refused or failed add says so and leaves the dialog open.
    return RespuestaGrabacion::Grabar(*app, Llamada(QStringLiteral("Paises_Alta3"))
                                                 .Texto(txtCodigo->text())
                                                 .Texto(txtDescripcion->text())
                                                 .Texto(cboPaisesISO->currentText().left(3).trimmed())
                                                 .Texto(fpCodigoPaisAFIP->text())
                                                 .Texto(app->Usuario))
        .Informar(QStringLiteral("No se pudo grabar el país"));
}

ZOLM_VENTANA(frmPaises)

bool frmPaises::Agregar(Ventana* llamador, int aplicacionExistente)
{
    // TipoDeOperacion isn't set here, so the window keeps its initial 0 and adds. The unique_ptr
    // owns the window until this method returns; if none could be created the answer is false, the
    // same as when the user cancels.
    std::unique_ptr<Ventana> paises = RegistroVentanas::Crear("frmPaises", llamador);
    if (!paises)
        return false;
    // Set before the window is shown, because Form_Load chooses the visible buttons from it.
    paises->Fijar("AplicacionExistente", aplicacionExistente);
    Plataforma::MostrarModal(paises.get());
    // Resultado is read before the window is unloaded.
    const bool agregado = paises->Leer("Resultado").toBool();
    paises->Descargar();
    return agregado;
}

#include "moc_frmPaises.cpp"
