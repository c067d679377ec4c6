/*
 * Builds and runs the form for one service's vehicle and crew header. Form_Load empties the
 * fields, fills the lists, shows the stored header and then applies the user's permission, while
 * GrabarCabecera sends the fields back as one positional call. The crew sits in parallel arrays of
 * four, and Tripulante gathers one index of them into the record that the checks, the list copying
 * and the card printing work with. Printing depends on m_estado: ImprimirTarjetasES fills it by
 * validating each member before ImprimirTarjetasTripulacion reads it.
 */
#include "frmServiciosPasajeroIntCab.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "passengers/international/TarjetaMigratoria.h"
#include "passengers/international/Tripulacion.h"
#include "platform/CuadroCombo.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

// Creates the controls first and lays them out last, because the layout calls take the finished
// pointers.
frmServiciosPasajeroIntCab::frmServiciosPasajeroIntCab(QWidget* padre)
    : CabeceraPasajeros(padre, QStringLiteral("Pasajeros Internacional Encabezado"), QStringLiteral("Servicios en Venta"))
{
    fraCabecera = Control<QGroupBox>("fraCabecera");
    fraDatos = Control<QGroupBox>("fraDatos");
    fraBotones = Control<QFrame>("fraBotones");
    panFondo = Control<QFrame>("panFondo");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    for (QLabel* l : {lblEmpresa, lblServicio, lblFecha}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(90);
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    const auto texto = [this](const char* nombre) { return Control<fpText>(nombre); };
    fpDominio = texto("fpDominio");
    fpInterno = texto("fpInterno");
    fpNacion = texto("fpNacion");
    fpConFecha = Control<fpDateTime>("fpConFecha");
    fpHoraCabecera = Control<fpDateTime>("fpHoraCabecera");
    fpHoraCabecera->SetFormato(QStringLiteral("HH:mm"));
    fpSalidaDe = texto("fpSalidaDe");
    fpEntradaA = texto("fpEntradaA");
    fpPor = texto("fpPor");
    txtConsignadoA = Control<QLineEdit>("txtConsignadoA");
    fpChasisNro = texto("fpChasisNro");
    fpMotorNro = texto("fpMotorNro");
    // Control names are put together from these two tables, which must stay in step. Index 1 gives
    // fpConductor2, fpNacConductor2, cmbTipoDocConductor2, fpDocConductor2 and cmbSexoConductor2
    // from the long form, but cmbNacionalidadC2 and cmbPaisResidenciaC2 from the short one.
    const char* nombres[] = {"Conductor1", "Conductor2", "Conductor3", "Auxiliar"};
    const char* cortos[] = {"C1", "C2", "C3", "Aux"};
    for (int i = 0; i < 4; ++i) {
        const QString s = QString::fromLatin1(nombres[i]);
        const QString c = QString::fromLatin1(cortos[i]);
        // The byte array returned here is a temporary that lives until the end of the full
        // expression, so constData() may be used inside the Control call but must not be kept.
        const auto nombre = [](const QString& n) { return n.toLatin1(); };
        fpNombre[i] = Control<fpText>(nombre(QStringLiteral("fp") + s).constData());
        fpNacimiento[i] = Control<fpDateTime>(nombre(QStringLiteral("fpNac") + s).constData());
        cmbTipoDoc[i] = Control<CuadroCombo>(nombre(QStringLiteral("cmbTipoDoc") + s).constData());
        fpDoc[i] = Control<fpText>(nombre(QStringLiteral("fpDoc") + s).constData());
        cmbSexo[i] = Control<CuadroCombo>(nombre(QStringLiteral("cmbSexo") + s).constData());
        cmbNacionalidad[i] = Control<CuadroCombo>(nombre(QStringLiteral("cmbNacionalidad") + c).constData());
        cmbPaisResidencia[i] = Control<CuadroCombo>(nombre(QStringLiteral("cmbPaisResidencia") + c).constData());
        for (CuadroCombo* combo : {cmbTipoDoc[i], cmbSexo[i], cmbNacionalidad[i], cmbPaisResidencia[i]}) {
            combo->setEditable(true);
            combo->setMinimumWidth(150);
            // The combos accept typed text, so the check runs at every change of that text. The
            // lambda copies the combo pointer because the loop variable is gone when the signal
            // fires.
            connect(combo, &QComboBox::editTextChanged, this, [combo] { FuncionesVarias::ComboValidarCodigo(combo); });
        }
    }
    CrearComandos(true);
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;

    namespace F = Formulario;
    // The crew block asks Tripulante for each member's controls, so the four-element arrays have
    // to be filled before this point.
    F::Poner(fraDatos, F::Columna({F::Campos({{"Dominio", fpDominio, "Interno", fpInterno, "Nación", fpNacion, "Chasis Nro", fpChasisNro},
                                              {"Con Fecha", fpConFecha, "Hora", fpHoraCabecera, "Salida de", fpSalidaDe, "Motor Nro", fpMotorNro},
                                              {"Entrada a", fpEntradaA, "Por", fpPor, "Consignado A", F::Control(txtConsignadoA).Ocupa(3)}}),
                                   Tripulacion::Campos([this](int m) { return Tripulante(m); })}));
    F::Poner(panFondo, F::Botones({}, {cmdVolver, cmdAceptar}).Margenes(0));
    F::Poner(fraCabecera, F::Fila({"Empresa", lblEmpresa, "Servicio", lblServicio, "Fecha", lblFecha, F::Estirar(), cmdImprimirVisas, panFondo}));
    F::Poner(fraBotones, F::Botones({}, {cmdTraficoAceptar, cmdTraficoCancelar}).Margenes(0));
    F::Poner(this, F::Columna({fraCabecera, fraDatos, F::Estirar(), fraBotones}));
    for (QWidget* w : {static_cast<QWidget*>(fpSalidaDe), static_cast<QWidget*>(fpEntradaA), static_cast<QWidget*>(fpPor)})
        w->setMinimumWidth(200);
    for (fpText* n : fpNombre)
        n->setMinimumWidth(200);
    resize(1250, 520);
}

// The order matters: the lists and the header come as successive results of the call sent by
// CargarListas, so CargarCabecera can't run before it. The permission is applied last, once the
// fields hold their values.
bool frmServiciosPasajeroIntCab::Form_Load()
{
    PrepararApertura({fpDominio, fpInterno, fpNacion, fpSalidaDe, fpEntradaA, fpPor, fpChasisNro, fpMotorNro, fpNombre[0], fpNombre[1],
                      fpNombre[2], fpNombre[3]},
                     {fpConFecha, fpNacimiento[0], fpNacimiento[1], fpNacimiento[2], fpNacimiento[3]});
    CargarListas();
    CargarCabecera();
    CargarPaisesCabecera();
    HabilitarControles(PermisoPasajeroInt);
    return true;
}

// Sends the load call and uses its first two results, document types and then nationalities, to
// fill the combos of member 0. The results after them are left for the methods that Form_Load
// calls next.
void frmServiciosPasajeroIntCab::CargarListas()
{
    ClsAplicacion* app = Aplicacion();
    app->ConsultarSQL(Sentencia::Pendiente());
    app->HayMasResultados();
    Llamada carga(QStringLiteral("Servicios_PasajerosInt_Cabecera_Carga4"));
    carga.Texto(Empresa).Texto(Servicio);
    ConSalida(carga);
    app->ComboCargarSQLMR(cmbTipoDoc[0], carga);
    // Index -1 leaves the combo without a selection, so a member with no stored data doesn't start
    // with the first entry of the list.
    cmbTipoDoc[0]->setCurrentIndex(-1);
    if (app->HayMasResultados()) {
        // Sentencia::Pendiente() takes the result already waiting from the load call instead of
        // sending another one.
        app->ComboCargarSQLMR(cmbNacionalidad[0], Sentencia::Pendiente());
        cmbNacionalidad[0]->setCurrentIndex(-1);
    }
    // The lists arrive once, in the combos of member 0, and are handed on to the other members
    // from there. It must follow both loads above.
    Tripulacion::CopiarListas(Miembros());
}

void frmServiciosPasajeroIntCab::CargarCabecera()
{
    if (LeerCabecera())
        MostrarManifiesto(false);
}

// Covers the data fields and the two accept buttons. The return and cancel buttons aren't touched,
// so a user without the permission can still leave the form.
void frmServiciosPasajeroIntCab::HabilitarControles(bool habilitado)
{
    HabilitarEdicion(fraDatos, habilitado);
    cmdAceptar->setEnabled(habilitado);
    cmdTraficoAceptar->setEnabled(habilitado);
}

// A date left blank is sent as an empty string, whatever the control displays for it.
QString frmServiciosPasajeroIntCab::TextoFecha(const fpDateTime* campo) { return campo->Vacio() ? QString() : campo->text().trimmed(); }

// The arguments are positional and grouped by kind, not by member: after the departure come 8
// vehicle and route values, 4 names, 4 births, 3 more values, 4 document types, 4 sexes, 4
// document numbers, 4 nationalities and 4 residence countries, 39 in all. A new field must go in
// at the place where the server call expects it.
bool frmServiciosPasajeroIntCab::GrabarCabecera()
{
    Llamada alta(QStringLiteral("Servicios_PasajerosInt_Cabecera_Alta5"));
    alta.Texto(Empresa).Texto(Servicio);
    ConSalida(alta)
        .Texto(fpDominio->text())
        .Texto(fpInterno->text())
        .Texto(fpNacion->text())
        .Texto(TextoFecha(fpConFecha))
        .Texto(fpSalidaDe->text())
        .Texto(fpEntradaA->text())
        .Texto(fpPor->text())
        .Texto(txtConsignadoA->text());
    for (const fpText* n : fpNombre)
        alta.Texto(n->text());
    for (const fpDateTime* f : fpNacimiento)
        alta.Texto(TextoFecha(f));
    alta.Texto(fpHoraCabecera->Vacio() ? QString() : fpHoraCabecera->text().trimmed()).Texto(fpChasisNro->text()).Texto(fpMotorNro->text());
    // The text shown in the combo is sent, not an index or a separate code, so a typed value goes
    // out as it stands.
    for (const auto* lista : {&cmbTipoDoc, &cmbSexo})
        for (const CuadroCombo* c : *lista)
            alta.Texto(c->currentText());
    for (const fpText* d : fpDoc)
        alta.Texto(d->text());
    for (const auto* lista : {&cmbNacionalidad, &cmbPaisResidencia})
        for (const CuadroCombo* c : *lista)
            alta.Texto(c->currentText());
    return RespuestaGrabacion::Grabar(*Aplicacion(), alta).Informar(QStringLiteral("No se pudo grabar el encabezado"));
}

// The values fill the record by position, so their order must match the members of
// CamposTripulante.
CamposTripulante frmServiciosPasajeroIntCab::Tripulante(int miembro) const
{
    return {fpNombre[miembro], cmbTipoDoc[miembro],        fpDoc[miembro], fpNacimiento[miembro],
            cmbSexo[miembro],  cmbNacionalidad[miembro], cmbPaisResidencia[miembro]};
}

Tripulacion::Miembros frmServiciosPasajeroIntCab::Miembros() const { return {Tripulante(0), Tripulante(1), Tripulante(2), Tripulante(3)}; }

QWidget* frmServiciosPasajeroIntCab::CampoItem(int miembro, int item) const { return Tripulante(miembro).Campo(item); }

QString frmServiciosPasajeroIntCab::Item(int miembro, int item) const { return Tripulante(miembro).Item(item); }

// Looks at items 0 to 3 of each member and then at a fifth value: item 4 for the three drivers,
// the nationality text for the auxiliary. It stops at the first one that isn't empty.
bool frmServiciosPasajeroIntCab::HayDatosTripulacion() const
{
    for (int m = 0; m < 4; ++m) {
        for (int i = 0; i < 4; ++i)
            if (!Item(m, i).isEmpty())
                return true;
        if (!(m < 3 ? Item(m, 4) : cmbNacionalidad[3]->currentText().trimmed()).isEmpty())
            return true;
    }
    return false;
}

// Works in two passes over items 0 to 4: the first finds out whether the member was filled in at
// all, the second looks for the first gap. With just item 0 typed, the first pass stops at once,
// the second fails at item 1, focuses that control, shows its message and returns -1.
int frmServiciosPasajeroIntCab::ValidarTripulante(int miembro)
{
    bool alguno = false;
    for (int i = 0; i < 5 && !alguno; ++i)
        alguno = !Item(miembro, i).isEmpty();
    if (!alguno)
        return 0;
    for (int i = 0; i < 5; ++i)
        if (Item(miembro, i).isEmpty()) {
            CampoItem(miembro, i)->setFocus();
            FuncionesVarias::MostrarMensaje(Tripulacion::Falta(i, miembro));
            return -1;
        }
    return 1;
}

int frmServiciosPasajeroIntCab::ImprimirTarjetasTripulacion(TarjetaMigratoria& tarjetas, const QString& formato, bool esUltima)
{
    const auto codigoInt = [this](const QString& codigo) { return ObtenerCodigoPaisInt(codigo); };
    const auto registro = [&](int m) {
        // mid(1) drops the first character of the document type text before trimming, so a text
        // such as "2 Pasaporte" gives "Pasaporte" on the card.
        return Tripulacion::Tarjeta(Tripulante(m), cmbTipoDoc[m]->currentText().mid(1).trimmed(), Empresa, PaisCabeceraOrigen,
                                             CodigoPaisCabeceraOrigen, codigoInt, false);
    };
    // m_estado tells the run which members are complete, so it must hold the result of a
    // validation made just before.
    return Tripulacion::CorridaTarjetas(tarjetas, m_estado, registro, formato, esUltima);
}

void frmServiciosPasajeroIntCab::ImprimirTarjetasES()
{
    const QString servidor = Aplicacion()->Servidor;
    const Tripulacion::Cabecera cabecera =
        CabeceraTarjetas(TarjetaMigratoria::PaisPredeterminado(CodigoPaisCabeceraOrigen, servidor),
                         TarjetaMigratoria::PaisPredeterminado(CodigoPaisCabeceraDestino, servidor));
    // Each member is checked once; the first incomplete one is told and nothing prints.
    const auto validar = [this] {
        int n = 0;
        for (int m = 0; m < 4; ++m) {
            m_estado[m] = ValidarTripulante(m);
            // Stopping here leaves the later entries of m_estado with older values, which does no
            // harm because -1 cancels the printing.
            if (m_estado[m] < 0)
                return -1;
            n += m_estado[m];
        }
        // Complete members count 1 and empty ones 0, so states 1, 0, 1, 1 give 3, and a crew with
        // no data gives 0.
        return n;
    };
    Tripulacion::ImprimirTarjetas(this, cabecera, validar, [this](TarjetaMigratoria& tarjetas, const QString& formato, bool ultima) {
        ImprimirTarjetasTripulacion(tarjetas, formato, ultima);
    });
}

ZOLM_VENTANA(frmServiciosPasajeroIntCab)

#include "moc_frmServiciosPasajeroIntCab.cpp"
