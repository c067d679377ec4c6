#include "frmAsistenciaGuardias.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "BusquedaConductor.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

frmAsistenciaGuardias::frmAsistenciaGuardias(QWidget* padre)
    : GuardiasDelConductor(padre, QStringLiteral("Gestión de Asistencias"), QStringLiteral("Seleccionar Guardias"))
{
    lblEstaPresente = Control<QLabel>("lblEstaPresente", QStringLiteral("El conductor ya está presente en la siguiente guardia"));
    lblEstaPresente->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblEstaPresente->hide();
    grdGuardias->SetOperationMode(ModoOperacion::Fila);

    UnirEmpresa({.AlEscribir = ComboBusqueda::Validar::Codigo,
                 .Enter = ComboBusqueda::ConEnter::Valida,
                 .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    connect(cboEmpresaLegajo, &QComboBox::editTextChanged, this, &frmAsistenciaGuardias::LimpiarConductor);
    connect(cboEmpresaLegajo, &QComboBox::activated, this, &frmAsistenciaGuardias::LimpiarConductor);

    namespace F = Formulario;
    F::Poner(fraGuardias, F::Columna({lblEstaPresente, F::Control(grdGuardias).Estira(1)}));
    resize(600, 420);

    connect(cmdAceptar, &QPushButton::clicked, this, &frmAsistenciaGuardias::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &QWidget::close);
}

bool frmAsistenciaGuardias::Design()
{
    if (m_disenioAplicado)
        return true;
    m_disenioAplicado = true;
    CargarDiseno(QStringLiteral("frmAsistenciaGuardias_Design"),
                 {{"", 0}, {"Emp", 4}, {"Descripción", 20}, {"Desde", 14}, {"Hasta", 14}}, false);
    return true;
}

void frmAsistenciaGuardias::CargarDatosIniciales()
{
    cboEmpresaLegajo->setEditText(Aplicacion()->Empresa);
    FuncionesVarias::ComboValidarCodigo(cboEmpresaLegajo);
    LimpiarConductor();
}

void frmAsistenciaGuardias::Presente(bool presente)
{
    lblEstaPresente->setVisible(presente);
    cmdAceptar->setEnabled(!presente);
}

void frmAsistenciaGuardias::BuscarLegajo()
{
    using R = BusquedaConductor::Resultado;
    const QString texto = txtLegajo->text();
    const BusquedaConductor b = BusquedaConductor::Buscar(this, cboEmpresaLegajo, texto);
    if (b.Avisar(this, txtLegajo, texto, [this] {
            LimpiarConductor();
            Presente(false);
        }))
        return;
    switch (b.Como) {
    case R::Cancelado:
        Plataforma::MsgBox(QStringLiteral("Debe seleccionar un valor Valido"), vb::vbExclamation, QString(), this);
        txtLegajo->setFocus();
        return;
    case R::Uno:
    case R::Elegido:
        lblLegajo->clear();
        lblLegajo->setText(b.Descripcion);
        m_sinGuardias = false;
        TraerGuardias();
        break;
    default:
        break;
    }
    txtLegajo->clear();
}

void frmAsistenciaGuardias::TraerGuardias()
{
    if (!HayConductor())
        return;
    ClsAplicacion& app = *Aplicacion();
    if (ConsultarGuardias(QStringLiteral("Guardias_Personal_Asistencia_Grilla"), false))
        Presente(app.Campo(QStringLiteral("YaMarcoPresencia")).trimmed() == QLatin1String("1"));
    if (!app.HayMasResultados())
        return;
    LlenarGuardias(app.ConsultarSQLMR(false, Sentencia::Pendiente(), false), {"id", "empresa", "descripcion", "desde", "hasta"});
    vaSpread* g = grdGuardias;
    while (app.HayMasResultados()) {
    }
    if (g->MaxRows() > 0) {
        g->Celdas(1, 1, 5, g->MaxRows()).SetLock(true);
        g->SetActiveCell(2, 1);
        if (cmdAceptar->isEnabled())
            g->setFocus();
        else
            txtLegajo->setFocus();
        return;
    }
    Plataforma::MsgBox(QStringLiteral("No hay guardias para el conductor"), vb::vbInformation, QString(), this);
    lblLegajo->clear();
    txtLegajo->setFocus();
    m_sinGuardias = true;
}

bool frmAsistenciaGuardias::Aceptar()
{
    if (lblLegajo->text().isEmpty())
        return Falla(QStringLiteral("No ha seleccionado ningún conductor"));
    if (grdGuardias->MaxRows() < 1)
        return Falla(QStringLiteral("No hay guardia seleccionada"));
    grdGuardias->SetActiveCell(2, 1);
    ClsAplicacion& app = *Aplicacion();
    RespuestaGrabacion r;
    {
        const CursorEspera espera;
        r = RespuestaGrabacion::Grabar(app, Llamada::ConRetorno(QStringLiteral("Guardias_Personal_Asistencia_Ins"))
                                                .Texto(grdGuardias->GetText(1, 1))
                                                .Texto(app.Usuario));
    }
    // A call that failed, with an answer or without one, keeps the driver and his list.
    if (!r.Aceptada()) {
        // A failure the driver showed already is not followed by a second message.
        if (!r.FalloMostrado())
            FuncionesVarias::MostrarMensaje(QStringLiteral("Error al Grabar los Datos."));
        return false;
    }
    Plataforma::MsgBox(QStringLiteral("La asistencia se registró con éxito."), vb::vbInformation, QString(), this);
    LimpiarConductor();
    return true;
}

ZOLM_VENTANA(frmAsistenciaGuardias)

#include "moc_frmAsistenciaGuardias.cpp"
