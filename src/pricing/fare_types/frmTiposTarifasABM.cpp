#include "frmTiposTarifasABM.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVariasAuditoria.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmTiposTarifasABMInterno {

const QString kTitulo = QStringLiteral("Tipos de Tarifas");

// A letter (Ñ included, either case) or a digit.
bool CaracterDeCodigo(QChar c)
{
    const QChar mayuscula = c.toUpper();
    return (mayuscula >= u'A' && mayuscula <= u'Z') || mayuscula == u'Ñ' || (c >= u'0' && c <= u'9');
}

} // namespace frmTiposTarifasABMInterno
} // namespace

frmTiposTarifasABM::frmTiposTarifasABM(QWidget* padre) : Ventana(padre, frmTiposTarifasABMInterno::kTitulo)
{
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;
    fraTiposTarifa_ABM = Control<QGroupBox>("fraTiposTarifa_ABM");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    txtCodigo = Control<fpText>("txtCodigo");
    txtCodigo->setMaxLength(2);
    txtCodigo->setMaximumWidth(50);
    txtNombre = Control<fpText>("txtNombre");
    txtNombre->setMaxLength(30);
    txtNombre->setMinimumWidth(260);
    chkAnulado = Control<QCheckBox>("chkAnulado", QStringLiteral("Anulado"));
    fraDeSistema = Control<QGroupBox>("fraDeSistema");
    chkSisitema = Control<QCheckBox>("chkSisitema", QStringLiteral("De Sistema"));
    chkSisitema->setEnabled(false);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));
    cmdHistorial = Control<QPushButton>("cmdHistorial", QStringLiteral("&Historial"));

    namespace F = Formulario;
    F::Poner(fraDeSistema, F::Fila({chkSisitema}));
    F::Poner(fraTiposTarifa_ABM, F::Campos({
                                     {"Empresa", F::Control(lblEmpresa).Ocupa(2)},
                                     {"Código", txtCodigo, F::Estirar()},
                                     {"Nombre", F::Control(txtNombre).Ocupa(2)},
                                     {"", chkAnulado, fraDeSistema},
                                 }));
    F::Poner(this, F::Columna({fraTiposTarifa_ABM, F::Botones({cmdHistorial}, {cmdAceptar, cmdCancelar})}));
    // Wide enough for its caption with the company's name.
    resize(480, sizeHint().height());

    connect(cmdAceptar, &QPushButton::clicked, this, &frmTiposTarifasABM::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (!PuedeSalir())
            return;
        Cancelo = true;
        hide();
    });
    VigilarCambios({this});
    connect(cmdHistorial, &QPushButton::clicked, this, [this] {
        FuncionesVariasAuditoria::MostrarAuditoriaCambios(
            Llamada(QStringLiteral("Tarifarios_Tipos_Audit_Consultar")).Texto(Empresa).Texto(Codigo.trimmed()),
            QStringLiteral("Tarifarios_Tipos"));
    });
}

bool frmTiposTarifasABM::Form_Load()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, Empresa);
    lblEmpresa->setText(Empresa);
    NEEDED1::ConfigurarTexto(txtCodigo, false);
    NEEDED1::ConfigurarTexto(txtNombre, false);
    if (TipoOperacion == 1) {
        // A longer code of before the two-character ones is shown whole.
        txtCodigo->setMaxLength(std::max<int>(2, Codigo.size()));
        txtCodigo->setText(Codigo);
        txtCodigo->setEnabled(false);
        txtNombre->setText(Nombre);
        chkAnulado->setChecked(Anulado);
        chkSisitema->setChecked(Sistema);
    } else {
        cmdHistorial->setEnabled(false);
        fraDeSistema->hide();
    }
    if (Sistema) {
        fraTiposTarifa_ABM->setEnabled(false);
        cmdAceptar->setEnabled(false);
    }
    return true;
}

bool frmTiposTarifasABM::ValidarDatos()
{
    namespace I = frmTiposTarifasABMInterno;
    const auto falla = [](const QString& texto, QWidget* campo) {
        Plataforma::MsgBox(texto, vb::vbCritical, QStringLiteral("Atención"));
        if (campo)
            campo->setFocus();
        return false;
    };
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty())
        return falla(QStringLiteral("Debe ingresar un Código de 2 caracteres"), txtCodigo);
    if (codigo.size() < 2)
        return falla(QStringLiteral("El Código debe tener 2 caracteres (sin espacios)"), txtCodigo);
    if (!std::all_of(codigo.cbegin(), codigo.cend(), I::CaracterDeCodigo))
        return falla(QStringLiteral("El Código debe contener solo números y/o letras"), txtCodigo);
    if (txtNombre->text().trimmed().isEmpty())
        return falla(QStringLiteral("Debe ingresar un Nombre"), txtNombre);
    if (txtNombre->text().contains(u'\''))
        return falla(QStringLiteral("Hay caracteres no válidos en Nombre"), nullptr);
    return true;
}

void frmTiposTarifasABM::Aceptar()
{
    if (!ValidarDatos())
        return;
    QString nombre = txtNombre->text();
    while (!nombre.isEmpty() && nombre.back().isSpace())
        nombre.chop(1);
    const int retorno = Aplicacion()->EjecutarSQL(
        Llamada::ConRetorno(QStringLiteral("Tarifarios_Tipos_ABM"))
            .Texto(TipoOperacion == 0 ? QStringLiteral("A") : QStringLiteral("M"))
            .Texto(Empresa)
            .Texto(txtCodigo->text())
            .Texto(nombre)
            .Texto(chkAnulado->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
            .Texto(Aplicacion()->Usuario));
    if (retorno == 0) {
        m_grabado = true;
        Cancelo = false;
        CambiosGuardados();
        close();
        return;
    }
    // A call that failed was reported by the driver already.
    if (retorno < 0)
        return;
    if (retorno == 1)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Error al Grabar el tipo de tarifa."));
    else if (retorno == 2 && TipoOperacion == 0)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ya existe un tipo de tarifa con ese Código."));
    else
        FuncionesVarias::MostrarMensaje(QStringLiteral("Error al Grabar los Datos."));
}

void frmTiposTarifasABM::closeEvent(QCloseEvent* evento)
{
    if (!PuedeSalir()) {
        evento->ignore();
        return;
    }
    // Closed by its frame it is cancelled, as its Cancelar button does.
    if (!m_grabado)
        Cancelo = true;
    Ventana::closeEvent(evento);
}

ZOLM_VENTANA(frmTiposTarifasABM)

#include "moc_frmTiposTarifasABM.cpp"
