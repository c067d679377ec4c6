/*
 * Runs the dialog that adds or modifies one movement type, identified by Empresa and pMovimiento.
 * The opener sets those and Opcion before the form loads; Form_Load then prepares the fields and,
 * when modifying, fills them from the consult. Aceptar checks the two required texts, consults
 * again, saves through the application object and turns the numeric answer into either a close or
 * a message. The outcome returns to the calling window through its Exito property, set true on a
 * save and false on Cancel.
 */
#include "frmAgenciasMovimientosABM.h"

#include <optional>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmAgenciasMovimientosABM::frmAgenciasMovimientosABM(QWidget* padre)
    : Ventana(padre, QStringLiteral("Agregar Tipo de Movimiento"))
{
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;
    txtEmpresa = Control<QLineEdit>("txtEmpresa");
    txtEmpresa->setReadOnly(true);
    txtEmpresa->setMaximumWidth(60);
    txtMovCod = Control<fpText>("txtMovCod");
    txtMovCod->setMaxLength(4);
    txtMovCod->setMaximumWidth(60);
    txtMovCod->SetMayusculas(true);
    txtMovDes = Control<fpText>("txtMovDes");
    txtMovDes->setMaxLength(40);
    txtMovDes->setMinimumWidth(300);
    chkCtaCte = Control<QCheckBox>("chkCtaCte", QStringLiteral("Cuenta Corriente"));
    chkCajAge = Control<QCheckBox>("chkCajAge", QStringLiteral("Caja Agencia"));
    chkModSal = Control<QCheckBox>("chkModSal", QStringLiteral("Modifica Saldo"));
    chkIngExt = Control<QCheckBox>("chkIngExt", QStringLiteral("Ingresos Extraordinarios"));
    chkMovTip = Control<QCheckBox>("chkMovTip", QStringLiteral("Suma"));
    AltaFecha = Control<QLabel>("AltaFecha");
    AltaUsuario = Control<QLabel>("AltaUsuario");
    for (QLabel* l : {AltaFecha, AltaUsuario}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(90);
    }
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    auto* fraDatos = Control<QGroupBox>("fraDatos");
    auto* fraOpciones = Control<QGroupBox>("fraOpciones");
    auto* fraAlta = Control<QGroupBox>("fraAlta");
    namespace F = Formulario;
    F::Poner(fraDatos, F::Campos({{"Empresa:", txtEmpresa, F::Estirar()},
                                  {"Código:", txtMovCod, F::Estirar()},
                                  {"Descripción:", F::Control(txtMovDes).Ocupa(2)}}));
    F::Poner(fraOpciones, F::Campos({{chkCtaCte, chkCajAge, chkModSal}, {chkIngExt, chkMovTip}}));
    F::Poner(fraAlta, F::Fila({"Fecha", AltaFecha, "Usuario", AltaUsuario, F::Estirar()}));
    F::Poner(this, F::Columna({fraDatos, fraOpciones, fraAlta, F::Botones({}, {cmdAceptar, cmdCancelar})}));
    connect(cmdAceptar, &QPushButton::clicked, this, &frmAgenciasMovimientosABM::Aceptar);
    // PuedeSalir can veto the cancel, in which case neither Exito nor the window is touched. Exito
    // is written before close(), while the caller is still waiting for this window.
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (!PuedeSalir())
            return;
        FijarExito(false);
        close();
    });
    // The watch covers the whole form. Cancel consults it through PuedeSalir, and a successful
    // save resets it with CambiosGuardados.
    VigilarCambios({this});
}

bool frmAgenciasMovimientosABM::Form_Load()
{
    NEEDED1::ConfigurarTexto(txtMovCod, true, true);
    NEEDED1::ConfigurarTexto(txtMovDes, false);
    // Only "A" means add; another value, even an empty Opcion, takes the modify branch. A new type
    // has no stored row to read, so the company and the user shown come from memory.
    if (Opcion == QLatin1String("A")) {
        setWindowTitle(QStringLiteral("Agregar Movimientos"));
        txtEmpresa->setText(Empresa);
        AltaUsuario->setText(Aplicacion()->Usuario);
    } else {
        setWindowTitle(QStringLiteral("Modificar Movimientos"));
        // The code identifies the row being modified, so it is locked. If the consult fails, the
        // code stays empty and Aceptar stops at its first check.
        txtMovCod->setEnabled(false);
        if (Consultar())
            Aplicacion()->AsignarDatos(this);
    }
    FuncionesVarias::AgregarEmpresaAlTitulo(this, pEmpTitulo);
    return true;
}

// Leaves its result in the shared application object, where AsignarDatos and GrabarDatos pick it
// up, so callers use it at once, before another query replaces it.
bool frmAgenciasMovimientosABM::Consultar()
{
    return Aplicacion()->ConsultarSQL(
        Llamada(QStringLiteral("Agencias_Movimientos_Tipos_Con")).Texto(Empresa).Texto(pMovimiento));
}

// Answers of the save: 0 is saved, 2 is no permission, a negative or absent one ends quietly, and
// other positive values depend on Opcion. With an answer of 1, for example, "M" shows the update
// error and keeps everything typed, while "A" reports that the code already exists.
void frmAgenciasMovimientosABM::Aceptar()
{
    if (txtMovCod->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar un código de movimiento"));
        return;
    }
    if (txtMovDes->text().trimmed().isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe ingresar la descripción del movimiento"));
        return;
    }
    // The consult's column list is the save's.
    Consultar();
    // Keep this call directly after the consult. The controls of this form supply the values, and
    // Opcion tells the procedure whether to add or modify.
    const std::optional<int> retorno =
        Aplicacion()->GrabarDatos(QStringLiteral("Agencias_Movimientos_Tipos_ABM"), Opcion, this, true);
    // No answer (-1: the call failed and the driver has said why): the
    // editor stays as typed.
    if (!retorno || *retorno < 0)
        return;
    if (*retorno == 0) {
        FijarExito(true);
        // Pending changes are cleared before close(), so that the values just saved no longer
        // count as unsaved when the window goes.
        CambiosGuardados();
        close();
        return;
    }
    if (*retorno == 2) {
        Plataforma::MsgBox(QStringLiteral("No posee permisos para actualizar los tipos de movimiento"), vb::vbCritical,
                           windowTitle());
        return;
    }
    // A refused change stays open with what was typed, to save again or cancel.
    if (Opcion != QLatin1String("A")) {
        Plataforma::MsgBox(QStringLiteral("Error en Actualización"), vb::vbCritical, windowTitle());
        return;
    }
    // Only an add gets here. The code alone is cleared and focused; the description and the check
    // boxes stay for another try.
    Plataforma::MsgBox(QStringLiteral("Error en Grabación, el código ya existe"), vb::vbCritical, windowTitle());
    txtMovCod->clear();
    txtMovCod->setFocus();
}

// Writes the result by property name, so the calling window must expose a property called exactly
// "Exito". Without a calling window the result is dropped.
void frmAgenciasMovimientosABM::FijarExito(bool exito)
{
    if (Ventana* lista = Llamador())
        lista->Fijar("Exito", exito);
}

ZOLM_VENTANA(frmAgenciasMovimientosABM)

#include "moc_frmAgenciasMovimientosABM.cpp"
