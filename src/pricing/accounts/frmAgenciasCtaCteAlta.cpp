/*
 * Posts account movements for one agency, emptying the entry after each so that the next can be
 * typed. Form_Load reads the properties the caller has set, so they must be in place before the
 * window loads. The accept button runs Ingresar, which checks the fields through Validar, asks for
 * confirmation and then calls one of two procedures, chosen by m_cambioAgencia. Only a return of 0
 * empties the fields; after anything else the entry stays on screen.
 */
#include "frmAgenciasCtaCteAlta.h"

#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpCurrency.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmAgenciasCtaCteAltaInterno {

// What the server answers when it refuses an entry.
QString Rechazo(int retorno)
{
    // Ingresar calls this for results other than 0 and -1, so a code without a text of its own
    // still gets the general message.
    switch (retorno) {
    case 1:
        return QStringLiteral("La fecha de movimiento tiene que ser menor o igual a la actual");
    case 2:
        return QStringLiteral("El código de movimiento no existe o está anulado");
    case 3:
        return QStringLiteral("El importe del movimiento no es válido");
    case 4:
        return QStringLiteral("La agencia no pertenece a la empresa");
    case 5:
        return QStringLiteral("No posee permisos para ingresar movimientos");
    case 6:
        return QStringLiteral("El cambio de agencia no es válido");
    default:
        return QStringLiteral("No se pudo ingresar el movimiento");
    }
}

} // namespace frmAgenciasCtaCteAltaInterno
} // namespace

frmAgenciasCtaCteAlta::frmAgenciasCtaCteAlta(QWidget* padre) : Ventana(padre, QStringLiteral("Ingreso de Movimientos"))
{
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;
    Tx_AgeCod = Control<QLabel>("Tx_AgeCod");
    Tx_AgeCod->setFrameShape(QFrame::StyledPanel);
    Tx_AgeCod->setMinimumWidth(80);
    Tx_MovFec = Control<fpDateTime>("Tx_MovFec");
    Tx_MovFec->setMaximumWidth(110);
    Co_MovCod = Control<CuadroCombo>("Co_MovCod");
    Co_MovCod->setMinimumContentsLength(30);
    cmdMovimientoSeleccionar = Control<QPushButton>("cmdMovimientoSeleccionar");
    Tx_Coment = Control<fpText>("Tx_Coment");
    Tx_Coment->setMaxLength(200);
    Tx_MovImp = Control<fpCurrency>("Tx_MovImp");
    Tx_MovImp->setMaximumWidth(150);
    B_MovAlt = Control<QPushButton>("B_MovAlt", QStringLiteral("&Aceptar"));
    B_MovCan = Control<QPushButton>("B_MovCan", QStringLiteral("&Cancelar"));
    namespace F = Formulario;
    F::Poner(this, F::Columna({
                       F::Campos({{"Agencia:", Tx_AgeCod, F::Estirar()},
                                  {"Fecha:", Tx_MovFec, F::Estirar()},
                                  {"Código:", F::Fila({F::Control(Co_MovCod).Estira(1), cmdMovimientoSeleccionar}).Ocupa(2)},
                                  {"Comentario:", F::Control(Tx_Coment).Ocupa(2)},
                                  {"Importe:", Tx_MovImp, F::Estirar()}}),
                       F::Botones({}, {B_MovAlt, B_MovCan}),
                   }));
    // The agency reads as a field: as tall as the fields under it.
    Tx_AgeCod->setFixedHeight(Tx_MovImp->sizeHint().height());
    // The height is taken from the finished layout, so this has to follow Poner and the fixed
    // height of Tx_AgeCod.
    resize(560, sizeHint().height());

    ComboBusqueda::Unir(Co_MovCod, cmdMovimientoSeleccionar,
                        {.Titulo = QStringLiteral("Movimiento"),
                         .Ayuda = QStringLiteral("CTRL-S para la selección de movimiento"),
                         .AyudaBoton = QStringLiteral("Selección de movimiento (CTRL-S sobre el combo)"),
                         .AlEscribir = ComboBusqueda::Validar::Opcional,
                         .Enter = ComboBusqueda::ConEnter::BuscaTexto,
                         .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    // The result is written back through the pointer and so replaces the code that the signal
    // carried.
    connect(Co_MovCod, &CuadroCombo::KeyPress, this, [](int* codigo) { *codigo = NEEDED1::TeclaMayuscula(*codigo); });
    connect(B_MovAlt, &QPushButton::clicked, this, &frmAgenciasCtaCteAlta::Ingresar);
    connect(B_MovCan, &QPushButton::clicked, this, &QWidget::close);
    VigilarCambios({this});
}

bool frmAgenciasCtaCteAlta::Form_Load()
{
    const QString cambio = CambioAgenciaId.trimmed();
    // An empty id and "0" both mean an ordinary entry, while "15" makes it one tied to an agency
    // change. Ingresar uses the flag twice: to choose the procedure and to add the id.
    m_cambioAgencia = !cambio.isEmpty() && cambio != QLatin1String("0");
    FuncionesVarias::AgregarEmpresaAlTitulo(this, EmpresaNombre);
    NEEDED1::ConfigurarMoneda(Tx_MovImp);
    FuncionesVarias::ConfigurarFecha(Tx_MovFec);
    NEEDED1::ConfigurarTexto(Tx_Coment, false);
    Tx_AgeCod->setText(Agencia);
    // Today is only the starting value. Vaciar leaves the date and the agency alone, so a date
    // typed for one movement stays for the next.
    Tx_MovFec->SetFecha(RelojSistema::Hoy());
    bool sinCache = false;
    // The types are those of Empresa. Vaciar comes after the load, so the window opens with no
    // type chosen.
    Aplicacion()->ComboCargarSQL(Llamada(QStringLiteral("Agencias_Movimientos_Tipos_Cb")).Texto(Empresa), Co_MovCod,
                                 sinCache);
    Vaciar();
    return true;
}

bool frmAgenciasCtaCteAlta::Validar()
{
    // Shows the message, moves the focus and returns false, so each check can leave in one
    // statement. The checks stop at the first fault, in the order date, type, amount; the comment
    // may stay empty.
    const auto falla = [](const QString& texto, QWidget* campo) {
        Plataforma::MsgBox(texto, vb::vbCritical, QStringLiteral("Atención"));
        campo->setFocus();
        return false;
    };
    if (Tx_MovFec->Vacio() || !Tx_MovFec->Fecha().isValid())
        return falla(QStringLiteral("Ingrese fecha de movimiento"), Tx_MovFec);
    // Today itself passes. The server has the same refusal, under code 1.
    if (Tx_MovFec->Fecha() > RelojSistema::Hoy())
        return falla(QStringLiteral("La fecha de movimiento tiene que ser menor o igual a la actual"), Tx_MovFec);
    // Only a type of the list: a text whose code is none of its items is no type.
    const QString codigo = CuadroCombo::CodigoDe(Co_MovCod->currentText());
    if (codigo.isEmpty() || CuadroCombo::BuscarCodigo(Co_MovCod, codigo) < 0)
        return falla(QStringLiteral("Ingrese Codigo de movimiento"), Co_MovCod);
    // An empty field and an amount of zero are both refused, so typing 0 does not get through.
    if (Tx_MovImp->text().trimmed().isEmpty() || Tx_MovImp->Monto().EsCero())
        return falla(QStringLiteral("Ingrese Importe de movimiento"), Tx_MovImp);
    return true;
}

void frmAgenciasCtaCteAlta::Ingresar()
{
    namespace I = frmAgenciasCtaCteAltaInterno;
    if (!Validar())
        return;
    // The question names what will be posted; "No" leaves the entry as it was typed.
    if (Plataforma::MsgBox(QStringLiteral("Esta seguro de ingresar el movimiento ?\n\nMovimiento: ") + Co_MovCod->currentText().trimmed()
                               + QStringLiteral("\nFecha: ") + Tx_MovFec->text() + QStringLiteral("\nImporte: ")
                               + Tx_MovImp->Monto().Mostrado(),
                           vb::vbQuestion | vb::vbYesNo, QStringLiteral("Atención"))
        != vb::vbYes)
        return;
    // Both procedures take the same seven values in the same order; the one for agency changes
    // takes the id as an eighth.
    Llamada alta = Llamada::ConRetorno(m_cambioAgencia ? QStringLiteral("Agencias_Movimientos_Anteriores_Alta")
                                                       : QStringLiteral("Agencias_Movimientos_Alta"));
    // The parameters go in the order they are chained. The amount is sent with Texto, not with
    // Mostrado, which serves the question above.
    alta.Texto(Empresa)
        .Texto(Tx_AgeCod->text())
        .Fecha(Tx_MovFec->Fecha())
        .Texto(Co_MovCod->currentText())
        .Texto(Tx_Coment->text())
        .Texto(Tx_MovImp->Monto().Texto())
        .Texto(NEEDED1::UsuarioSesion);
    if (m_cambioAgencia)
        alta.Texto(CambioAgenciaId.trimmed());
    const int retorno = Aplicacion()->EjecutarSQL(alta);
    // A refused entry keeps what was typed, so it is not taken for posted.
    if (retorno == -1)
        return;
    // -1 has already left without a message from here. Other results are refusals: 3, for example,
    // shows the text about the amount.
    if (retorno != 0) {
        Plataforma::MsgBox(I::Rechazo(retorno), vb::vbCritical, QStringLiteral("Atención"));
        return;
    }
    Vaciar();
}

void frmAgenciasCtaCteAlta::Vaciar()
{
    // The edit line is emptied as well as the index, because Validar and Ingresar read the text of
    // the combo and not its index.
    Co_MovCod->setCurrentIndex(-1);
    Co_MovCod->setEditText(QString());
    Tx_Coment->clear();
    // The amount is set to zero before its text is emptied; Validar looks at both.
    Tx_MovImp->SetDiezmilesimos(0);
    Tx_MovImp->clear();
    Co_MovCod->setFocus();
    // Comes last, so that emptying the fields is not itself left as an unsaved change.
    CambiosGuardados();
}

ZOLM_VENTANA(frmAgenciasCtaCteAlta)

#include "moc_frmAgenciasCtaCteAlta.cpp"
