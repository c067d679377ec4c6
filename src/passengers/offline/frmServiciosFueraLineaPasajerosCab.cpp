/*
 * Builds the window, fills it on opening, stores it through one procedure call and feeds the
 * crew's cards to the printing code. The crew is indexed the same way throughout: members 0 to 2
 * are the drivers and 3 is the auxiliary, and Tripulante gathers the controls of one member for
 * the layout, the copying of lists and the cards. Opening follows a fixed order: lists, stored
 * header, countries for printing, then the user's permission. The header's data lives in the
 * controls themselves, so storing and printing take what the screen holds at that moment.
 */
#include "frmServiciosFueraLineaPasajerosCab.h"

#include <QCheckBox>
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
#include "ui/ComboBusqueda.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/RegistroVentanas.h"

// Creates the controls first and places them afterwards. The layout calls at the end use the
// member pointers, so a new control has to be created above the F::Poner call that places it.
frmServiciosFueraLineaPasajerosCab::frmServiciosFueraLineaPasajerosCab(QWidget* padre)
    : CabeceraPasajeros(padre, QStringLiteral("Fuera de Linea Listado de Pasajeros - Encabezado"), QStringLiteral("Servicios en Venta"))
{
    Frame2 = Control<QGroupBox>("Frame2");
    fraCabecera = Control<QGroupBox>("fraCabecera");
    fraBotones = Control<QFrame>("fraBotones");
    panFondo = Control<QFrame>("panFondo");
    const auto texto = [this](const char* nombre) { return Control<fpText>(nombre); };
    fpDominio = texto("fpDominio");
    fpInterno = texto("fpInterno");
    fpNacion = texto("fpNacion");
    fpConFecha = Control<fpDateTime>("fpConFecha");
    fpSalidaDe = texto("fpSalidaDe");
    fpEntradaA = texto("fpEntradaA");
    fpPor = texto("fpPor");
    txtConsignadoA = Control<QLineEdit>("txtConsignadoA");
    fpAuxiliar = texto("fpAuxiliar");
    fpNacAuxiliar = Control<fpDateTime>("fpNacAuxiliar");
    fpHoraCabecera = Control<fpDateTime>("fpHoraCabecera");
    fpHoraCabecera->SetFormato(QStringLiteral("HH:mm"));
    fpChasisNro = texto("fpChasisNro");
    fpMotorNro = texto("fpMotorNro");
    // The control names use two suffix styles, so each member needs both. Index 0 gives
    // cmbTipoDocConductor1, cmbSexoConductor1 and fpDocConductor1, but cmbNacionalidadC1 and
    // cmbPaisResidenciaC1; index 3 gives cmbTipoDocAuxiliar and cmbNacionalidadAux. Both arrays
    // must keep the member order used by Tripulante.
    const char* sufijo[] = {"Conductor1", "Conductor2", "Conductor3", "Auxiliar"};
    const char* corto[] = {"C1", "C2", "C3", "Aux"};
    for (int i = 0; i < 4; ++i) {
        const QString s = QString::fromLatin1(sufijo[i]);
        const QString c = QString::fromLatin1(corto[i]);
        // Only the drivers have numbered name and birth date controls, counted from 1 in the name
        // and from 0 in the array: i = 2 is fpConductor3. The auxiliary's pair was created above
        // under its own names.
        if (i < 3) {
            fpConductor[i] = Control<fpText>(QStringLiteral("fpConductor%1").arg(i + 1).toLatin1().constData());
            fpNacConductor[i] = Control<fpDateTime>(QStringLiteral("fpNacConductor%1").arg(i + 1).toLatin1().constData());
        }
        cmbTipoDoc[i] = Control<CuadroCombo>((QStringLiteral("cmbTipoDoc") + s).toLatin1().constData());
        cmbSexo[i] = Control<CuadroCombo>((QStringLiteral("cmbSexo") + s).toLatin1().constData());
        fpDoc[i] = Control<fpText>((QStringLiteral("fpDoc") + s).toLatin1().constData());
        cmbNacionalidad[i] = Control<CuadroCombo>((QStringLiteral("cmbNacionalidad") + c).toLatin1().constData());
        cmbPaisResidencia[i] = Control<CuadroCombo>((QStringLiteral("cmbPaisResidencia") + c).toLatin1().constData());
        for (CuadroCombo* combo : {cmbTipoDoc[i], cmbSexo[i], cmbNacionalidad[i], cmbPaisResidencia[i]}) {
            combo->setEditable(true);
            // The lambda copies the pointer because the loop variable is gone when the signal
            // arrives. With this window as the context object, the connection ends when the window
            // is destroyed.
            connect(combo, &QComboBox::editTextChanged, this, [combo] { FuncionesVarias::ComboValidarCodigo(combo); });
        }
    }
    cmbServiciosTLegal = Control<CuadroCombo>("cmbServiciosTLegal");
    cmbModalidadPrestacion = Control<CuadroCombo>("cmbModalidadPrestacion");
    cmbKUVCliente = Control<CuadroCombo>("cmbKUVCliente");
    cmdSeleccionServicioTipoLegal = Control<QPushButton>("cmdSeleccionServicioTipoLegal");
    cmdSeleccionModalidadPreastacion = Control<QPushButton>("cmdSeleccionModalidadPreastacion");
    cmdSeleccionCliente = Control<QPushButton>("cmdSeleccionCliente");
    // What differs between the three classification combos is kept in this table; the behaviour
    // they share is set once in the loop below. The pointers are copied here, so the combos and
    // buttons must already exist.
    const struct {
        CuadroCombo* combo;
        QPushButton* boton;
        const char* titulo;
        const char* ayuda;
        const char* ayudaBoton;
    } clasificacion[] = {
        {cmbServiciosTLegal, cmdSeleccionServicioTipoLegal, "Servicios Tipo Legal", "CTRL-S para la selección de servicio tipo legal",
         "Selección de servicio tipo legal (CTRL-S sobre el combo)"},
        {cmbModalidadPrestacion, cmdSeleccionModalidadPreastacion, "Modalidad de Prestación",
         "CTRL-S para la selección de modalidad de prestación", "Selección de modalidad de prestación (CTRL-S sobre el combo)"},
        {cmbKUVCliente, cmdSeleccionCliente, "Cliente", "CTRL-S para la selección de cliente",
         "Selección de cliente (CTRL-S sobre el combo)"},
    };
    for (const auto& u : clasificacion) {
        u.combo->setEditable(true);
        u.combo->setMinimumWidth(220);
        // The texts go through fromUtf8 because they hold accented letters, which a Latin-1
        // conversion would garble.
        ComboBusqueda::Unir(u.combo, u.boton,
                            {.Titulo = QString::fromUtf8(u.titulo), .ModoGrafico = false, .Ayuda = QString::fromUtf8(u.ayuda),
                             .AyudaBoton = QString::fromUtf8(u.ayudaBoton), .AlEscribir = ComboBusqueda::Validar::Codigo,
                             .Enter = ComboBusqueda::ConEnter::Valida, .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido});
    }
    chkCNRTListaPaxAutom = Control<QCheckBox>("chkCNRTListaPaxAutom", QStringLiteral("CNRT Lista de Pax automática"));
    fpContenidoTuristico = Control<QLineEdit>("fpContenidoTuristico");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    CrearComandos(false);
    Opciones.Enter = TeclaEnter::PasaAlSiguiente;

    namespace F = Formulario;
    // The crew rows come from Tripulante through the lambda, so the four control arrays must be
    // filled by this point; an entry still unset would hand the layout an invalid pointer.
    F::Poner(Frame2, F::Columna({F::Campos({{"Chasis Nro", fpChasisNro, "Motor Nro", fpMotorNro, "Dominio", fpDominio, "Interno", fpInterno},
                                            {"Nación", fpNacion, "Salida de", fpSalidaDe, "Entrada a", fpEntradaA, "Por", fpPor},
                                            {"Con Fecha", fpConFecha, "Hora", fpHoraCabecera, "Consignado A",
                                             F::Control(txtConsignadoA).Ocupa(3)}}),
                                 Tripulacion::Campos([this](int m) { return Tripulante(m); })}));
    F::Poner(panFondo, F::Botones({}, {cmdAceptar, cmdVolver}).Margenes(0));
    F::Poner(fraCabecera,
             F::Columna({F::Fila({"Empresa", lblEmpresa, "Servicio", lblServicio, "Fecha", lblFecha, F::Estirar()}),
                         F::Campos({{"Tipo Servicio Legal", F::Fila({cmbServiciosTLegal, cmdSeleccionServicioTipoLegal}),
                                     "Modalidad de Prestación", F::Fila({cmbModalidadPrestacion, cmdSeleccionModalidadPreastacion})},
                                    {"Cliente", F::Fila({cmbKUVCliente, cmdSeleccionCliente}), "", chkCNRTListaPaxAutom},
                                    {"Contenido Programación Turística", F::Control(fpContenidoTuristico).Ocupa(3)}}),
                         F::Fila({cmdImprimirVisas, F::Estirar(), panFondo})}));
    F::Poner(fraBotones, F::Botones({}, {cmdTraficoAceptar, cmdTraficoCancelar}).Margenes(0));
    F::Poner(this, F::Columna({Frame2, fraCabecera, fraBotones}));
    resize(1240, 600);
}

// Returns true even when no stored header could be read: the window then opens with its lists
// loaded and the header fields not filled from the server.
bool frmServiciosFueraLineaPasajerosCab::Form_Load()
{
    PrepararApertura({fpDominio, fpInterno, fpNacion, fpEntradaA, fpSalidaDe, fpPor, fpChasisNro, fpMotorNro, fpConductor[0],
                      fpConductor[1], fpConductor[2], fpAuxiliar},
                     {fpConFecha, fpNacConductor[0], fpNacConductor[1], fpNacConductor[2], fpNacAuxiliar});
    // The lists go before the header because filling an editable combo can change its text, which
    // would replace the stored value set by CargarCabecera.
    CargarListas();
    CargarCabecera();
    CargarContextoImpresion();
    HabilitarCampos(PermisoPasajeroInt);
    return true;
}

// One call returns five results, read strictly in this order: document types, nationalities, legal
// service types, service modes and clients. The first load runs the call; the later ones take the
// pending result after HayMasResultados has moved on to it. Adding, dropping or swapping a load
// here shifts each later list into the wrong combo unless the procedure changes too.
void frmServiciosFueraLineaPasajerosCab::CargarListas()
{
    ClsAplicacion* app = Aplicacion();
    Llamada carga(QStringLiteral("Servicios_FueraLinea_Pasajeros_Cabecera_Cargar"));
    carga.Texto(Empresa).Texto(Servicio);
    ConSalida(carga);
    app->ComboCargarSQLMR(cmbTipoDoc[0], carga);
    app->HayMasResultados();
    app->ComboCargarSQLMR(cmbNacionalidad[0], Sentencia::Pendiente());
    app->HayMasResultados();
    app->ComboCargarSQLMR(cmbServiciosTLegal, Sentencia::Pendiente());
    app->HayMasResultados();
    app->ComboCargarSQLMR(cmbModalidadPrestacion, Sentencia::Pendiente());
    app->HayMasResultados();
    app->ComboCargarSQLMR(cmbKUVCliente, Sentencia::Pendiente());
    // The server sends the crew lists once and they are loaded into driver 1's combos only. This
    // copies them from member 0 to the others, so it must come after the loads above.
    Tripulacion::CopiarListas({Tripulante(0), Tripulante(1), Tripulante(2), Tripulante(3)});
}

void frmServiciosFueraLineaPasajerosCab::CargarCabecera()
{
    // Without a header row there is nothing to read below, so the classification fields stay as
    // they are and MostrarManifiesto is not called.
    if (!LeerCabecera())
        return;
    ClsAplicacion* app = Aplicacion();
    // Reads a column of the row LeerCabecera left current, so no other query may run between that
    // call and the last use of c.
    const auto c = [app](const char* nombre) { return app->Campo(QLatin1String(nombre)); };
    cmbServiciosTLegal->setEditText(c("ServicioLegal").trimmed());
    cmbModalidadPrestacion->setEditText(c("ModalidadPrestacion").trimmed());
    cmbKUVCliente->setEditText(c("Cliente").trimmed());
    // Only a value that reads as the number 1 ticks the box. An empty, null or non-numeric column
    // converts to 0 and leaves it unticked.
    chkCNRTListaPaxAutom->setChecked(c("CNRTListaPaxAutom").trimmed().toInt() == 1);
    fpContenidoTuristico->setText(c("ContenidoTuristico"));
    MostrarManifiesto(true);
}

// The callback adds two columns of its own to what CargarPaisesCabecera reads; it takes them from
// the application's current row, so it depends on being called while that row is available.
void frmServiciosFueraLineaPasajerosCab::CargarContextoImpresion()
{
    ClsAplicacion* app = Aplicacion();
    CargarPaisesCabecera([this, app] {
        PaisCabeceraDestino = app->Campo(QStringLiteral("PaisCabeceraDestino")).trimmed();
        TarjIntIdentificacion = app->Campo(QStringLiteral("TarjIntIdentificacion")).trimmed();
    });
}

void frmServiciosFueraLineaPasajerosCab::HabilitarCampos(bool habilitado)
{
    HabilitarEdicion(Frame2, habilitado);
    cmdAceptar->setEnabled(habilitado);
}

// The parameters are positional, so the order of the Texto calls is the contract with the
// procedure. Crew data goes grouped by field and not by member: the four document types, then the
// four sexes, numbers, nationalities and residences, each group in the order driver 1, 2, 3,
// auxiliary. A field added in the middle would shift all those after it.
bool frmServiciosFueraLineaPasajerosCab::GrabarCabecera()
{
    ClsAplicacion* app = Aplicacion();
    Llamada alta(QStringLiteral("Servicios_FueraLinea_Pasajeros_Cabecera_Alta"));
    alta.Texto(Empresa).Texto(Servicio);
    ConSalida(alta);
    alta.Texto(fpDominio->text())
        .Texto(fpInterno->text())
        .Texto(fpNacion->text())
        .Texto(fpConFecha->text().trimmed())
        .Texto(fpSalidaDe->text())
        .Texto(fpEntradaA->text())
        .Texto(fpPor->text())
        .Texto(txtConsignadoA->text())
        .Texto(fpConductor[0]->text())
        .Texto(fpConductor[1]->text())
        .Texto(fpConductor[2]->text())
        .Texto(fpAuxiliar->text());
    // A date control left blank is sent as an empty string, whatever its text shows. The order
    // matches the names sent just before: three drivers, then the auxiliary.
    for (fpDateTime* f : {fpNacConductor[0], fpNacConductor[1], fpNacConductor[2], fpNacAuxiliar})
        alta.Texto(f->Vacio() ? QString() : f->text().trimmed());
    // The hour is sent as the control's Value, unlike the dates, which go as their displayed text.
    alta.Texto(fpHoraCabecera->Vacio() ? QString() : fpHoraCabecera->Value()).Texto(fpChasisNro->text()).Texto(fpMotorNro->text());
    // The crew combos send their whole text, code and description together, while the three
    // classification combos further down send only the code.
    for (CuadroCombo* c : cmbTipoDoc)
        alta.Texto(c->currentText());
    for (CuadroCombo* c : cmbSexo)
        alta.Texto(c->currentText());
    for (fpText* d : fpDoc)
        alta.Texto(d->text());
    for (CuadroCombo* c : cmbNacionalidad)
        alta.Texto(c->currentText());
    for (CuadroCombo* c : cmbPaisResidencia)
        alta.Texto(c->currentText());
    alta.Texto(QString())
        .Texto(app->Usuario)
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbServiciosTLegal))
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbModalidadPrestacion))
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbKUVCliente))
        .Texto(chkCNRTListaPaxAutom->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
        .Texto(fpContenidoTuristico->text().trimmed());
    return RespuestaGrabacion::Grabar(*app, alta).Informar(QStringLiteral("No se pudo grabar el encabezado"));
}

// The index must be 0 to 3; nothing checks it, and another value would read outside the arrays.
// The order of the initialisers must match the members of CamposTripulante, since several share a
// type and a swap would still compile.
CamposTripulante frmServiciosFueraLineaPasajerosCab::Tripulante(int miembro) const
{
    return {miembro < 3 ? fpConductor[miembro] : fpAuxiliar,
            cmbTipoDoc[miembro],
            fpDoc[miembro],
            miembro < 3 ? fpNacConductor[miembro] : fpNacAuxiliar,
            cmbSexo[miembro],
            cmbNacionalidad[miembro],
            cmbPaisResidencia[miembro]};
}

// The field index counts from 0 in the order name, document type, number, birth date, sex.
// ImprimirTarjetasES relies on it to turn a missing field into the control that gets the focus.
QWidget* frmServiciosFueraLineaPasajerosCab::CampoTripulante(int miembro, int campo) const { return Tripulante(miembro).Campo(campo); }

QString frmServiciosFueraLineaPasajerosCab::FechaTripulante(int miembro) const { return Tripulante(miembro).FechaNacimiento(); }

QString frmServiciosFueraLineaPasajerosCab::TextoTripulante(int miembro, int campo) const { return Tripulante(miembro).Item(campo); }

// Hands Tripulacion a check and a writer as callbacks. Both share the local array estado by
// reference, so they are valid only while this method runs.
void frmServiciosFueraLineaPasajerosCab::ImprimirTarjetasES()
{
    const Tripulacion::Cabecera cabecera = CabeceraTarjetas(CodigoPaisCabeceraOrigen, CodigoPaisCabeceraDestino);
    // One mark per member: 0 for nobody entered, 1 for complete, -1 for incomplete. The check sets
    // the marks and CorridaTarjetas receives them, so the check has to run first.
    int estado[4] = {0, 0, 0, 0};
    // Every member is checked, so each gap is told.
    const auto validar = [this, &estado] {
        int completos = 0;
        bool falta = false;
        for (int m = 0; m < 4; ++m) {
            int llenos = 0;
            int primeraFalta = -1;
            // Counts the filled fields among the five required ones and remembers the first empty
            // one. Nationality and residence are not among them, so a gap there does not stop the
            // cards.
            for (int c = 0; c < 5; ++c) {
                if (!TextoTripulante(m, c).isEmpty())
                    ++llenos;
                else if (primeraFalta < 0)
                    primeraFalta = c;
            }
            // A member with all five fields empty is taken as absent, not as incomplete, and keeps
            // the mark 0.
            if (llenos == 0)
                continue;
            // With only a name typed, llenos is 1 and primeraFalta is 1, so the message names the
            // document type. When several members are incomplete, each gets its message and the
            // focus request for the last one comes last.
            if (llenos < 5) {
                CampoTripulante(m, primeraFalta)->setFocus();
                FuncionesVarias::MostrarMensaje(Tripulacion::Falta(primeraFalta, m));
                estado[m] = -1;
                falta = true;
            } else {
                estado[m] = 1;
                ++completos;
            }
        }
        // A single incomplete member turns the result into -1, even if others are complete. Driver
        // 1 complete and driver 2 partial gives marks 1, -1, 0, 0 and returns -1; driver 1 alone
        // returns 1; an empty crew returns 0.
        return falta ? -1 : completos;
    };
    const auto codigoInt = [this](const QString& codigo) { return ObtenerCodigoPaisInt(codigo); };
    // Builds the card of one member. A type such as "1 PASAPORTE COMUN" is cut at its first blank
    // and gives "PASAPORTE COMUN"; a text without blanks is used whole.
    const auto registro = [&](int m) {
        // The type's description, after its code.
        const QString tipo = cmbTipoDoc[m]->currentText().trimmed();
        return Tripulacion::Tarjeta(Tripulante(m), tipo.contains(u' ') ? tipo.section(u' ', 1).trimmed() : tipo, Empresa,
                                             PaisCabeceraOrigen, CodigoPaisCabeceraOrigen, codigoInt, true);
    };
    Tripulacion::ImprimirTarjetas(this, cabecera, validar, [&](TarjetaMigratoria& tarjetas, const QString& formato, bool ultima) {
        Tripulacion::CorridaTarjetas(tarjetas, estado, registro, formato, ultima);
    });
}

ZOLM_VENTANA(frmServiciosFueraLineaPasajerosCab)

#include "moc_frmServiciosFueraLineaPasajerosCab.cpp"
