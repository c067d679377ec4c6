/*
 * Edits the two alcohol results of one printed form. The caller fills the string members first,
 * Form_Load copies them to the labels and number fields, and B_Agregar_Click stores both results
 * once the form's number has been typed correctly. After a successful save the window closes
 * itself; a wrong number or a refused save leaves it open with the results as typed.
 */
#include "frmControlesSalidaAlcGrilla_Editar.h"

#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "platform/fpDoubleSingle.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmControlesSalidaAlcGrilla_Editar::frmControlesSalidaAlcGrilla_Editar(QWidget* padre)
    : Ventana(padre, QStringLiteral("Control de Alcoholemia"))
{
    namespace F = Formulario;
    // A frame, not a window: its name is split so that no window is looked for by it.
    frmServicio = Control<QGroupBox>("frm" "Servicio", QStringLiteral("Servicio"));
    auto valor = [this](const char* nombre) {
        QLabel* l = Control<QLabel>(nombre);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(140);
        return l;
    };
    lblEmpresa = valor("lblEmpresa");
    lblFecha = valor("lblFecha");
    lblOrigen = valor("lblOrigen");
    lblDestino = valor("lblDestino");
    lblConductor1 = valor("lblConductor1");
    lblConductor2 = valor("lblConductor2");
    fpResultado1 = Control<fpDoubleSingle>("fpResultado1");
    fpResultado2 = Control<fpDoubleSingle>("fpResultado2");
    for (fpDoubleSingle* r : {fpResultado1, fpResultado2}) {
        NEEDED1::ConfigurarDecimal(r);
        r->SetMiles(false);
        r->SetRango(0, 100);
    }
    B_Agregar = Control<QPushButton>("B_Agregar", QStringLiteral("&Aceptar"));
    B_Cancelar = Control<QPushButton>("B_Cancelar", QStringLiteral("&Cancelar"));
    F::Marco(frmServicio, F::Campos({{QStringLiteral("Empresa"), lblEmpresa, QStringLiteral("Fecha"), lblFecha},
                                     {QStringLiteral("Origen"), lblOrigen, QStringLiteral("Destino"), lblDestino}}));
    F::Poner(this, F::Columna({frmServicio,
                               F::Campos({{QStringLiteral("Conductor 1:"), lblConductor1,
                                           QStringLiteral("Resultado Acoholemia:"), fpResultado1},
                                          {QStringLiteral("Conductor 2:"), lblConductor2,
                                           QStringLiteral("Resultado Acoholemia:"), fpResultado2}}),
                               F::Botones({}, {B_Agregar, B_Cancelar})})
                       .Margenes(8));
    connect(B_Agregar, &QPushButton::clicked, this, &frmControlesSalidaAlcGrilla_Editar::B_Agregar_Click);
    connect(B_Cancelar, &QPushButton::clicked, this, &QWidget::close);
    // Just the two results are watched for changes, because the rest of the data is shown in
    // labels that the user cannot edit.
    VigilarCambios({fpResultado1, fpResultado2});
}

bool frmControlesSalidaAlcGrilla_Editar::Form_Load()
{
    lblEmpresa->setText(Empresa);
    lblFecha->setText(Fecha);
    lblOrigen->setText(Origen);
    lblDestino->setText(Destino);
    lblConductor1->setText(Conductor1);
    lblConductor2->setText(Conductor2);
    const std::pair<fpDoubleSingle*, std::pair<QString, QString>> campos[] = {
        {fpResultado1, {Conductor1Id, Resultado1}}, {fpResultado2, {Conductor2Id, Resultado2}}};
    for (const auto& [campo, datos] : campos) {
        // A driver id that is empty, not a number or zero converts to 0 and counts as no driver,
        // so the field is disabled; an id of 57 leaves it open. The value is still set below, so a
        // disabled field also holds a defined number for the save.
        if (datos.first.trimmed().toDouble() == 0) {
            NEEDED1::FondoDeVentana(campo);
            campo->setEnabled(false);
        }
        bool numero = false;
        const double resultado = datos.second.trimmed().toDouble(&numero);
        // Text that is not a number, such as an empty result, becomes 0, while "0.35" is kept as
        // 0.35.
        campo->SetValor(numero ? resultado : 0);
    }
    return true;
}

void frmControlesSalidaAlcGrilla_Editar::B_Agregar_Click()
{
    QInputDialog caja(this);
    caja.setObjectName(QStringLiteral("InputBox"));
    caja.setWindowTitle(QStringLiteral("Control"));
    caja.setLabelText(QStringLiteral("Ingrese Nº de Control de formulario"));
    caja.setTextValue(QString());
    caja.setOkButtonText(QStringLiteral("Aceptar"));
    caja.setCancelButtonText(QStringLiteral("Cancelar"));
    // Cancelling and accepting an empty box both end here, without a message and without saving.
    if (Plataforma::MostrarModal(&caja) != QDialog::Accepted || caja.textValue().isEmpty())
        return;
    // The number is compared as text, ignoring just the outer spaces: for form 1234, " 1234 "
    // passes and "01234" does not.
    if (caja.textValue().trimmed() != FormularioID.trimmed()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El número de control ingresado no es válido"));
        return;
    }
    ClsAplicacion* app = Aplicacion();
    // The parameters go by position: form, both driver ids, both results, user. The result of a
    // disabled field is sent as well.
    const Llamada grabar = Llamada(QStringLiteral("ControlesSalida_Alcoholemia_Grabar"))
                               .Texto(FormularioID)
                               .Texto(Conductor1Id)
                               .Texto(Conductor2Id)
                               .Texto(fpResultado1->Value())
                               .Texto(fpResultado2->Value())
                               .Texto(app->Usuario);
    // Refused, the results typed stay to try again.
    if (app->EjecutarSQL(grabar) == -1)
        return;
    // The changes are marked as saved before closing; the other way round, the window would be
    // closing with results still counted as pending.
    CambiosGuardados();
    close();
}

ZOLM_VENTANA(frmControlesSalidaAlcGrilla_Editar)

#include "moc_frmControlesSalidaAlcGrilla_Editar.cpp"
