// Empty positioning runs: the arrival from the departure and the journey's
// minutes (across midnight), the minutes from two typed instants, the
// fourteen checks before creating in their order, and a run created on the
// demo database that the board then finds.
#include "Pruebas.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "HerramientasDePrueba.h"
#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/CuadroCombo.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "services/tools/frmServiciosVaciosL.h"

namespace {

using HerramientasDePrueba::Llamador;

// Sets the combo by index, without keys. The first item whose text begins with the code wins, and
// findText gives -1 when there is none. QVERIFY2 then returns from this helper alone, so the
// caller goes on with its next step.
void Elegir(CuadroCombo* lista, const QString& codigo)
{
    const int i = lista->findText(codigo, Qt::MatchStartsWith);
    QVERIFY2(i >= 0, qPrintable(lista->objectName() + " no tiene " + codigo));
    lista->setCurrentIndex(i);
}

// The item whose text begins with the code, picked by keys, and the combo left.
[[nodiscard]] bool ElegirComoUsuario(CuadroCombo* lista, const QString& codigo)
{
    // Callers pass "2 " with its trailing blank for the seat map, so an item such as "20 ..."
    // could not match in place of map 2.
    const int i = lista->findText(codigo, Qt::MatchStartsWith);
    if (i < 0) {
        qWarning("%s no tiene %s", qPrintable(lista->objectName()), qPrintable(codigo));
        return false;
    }
    return Usuario::Elegir(lista, lista->itemText(i)) && Usuario::Tab();
}

// The Tab takes the focus out of the field, as it does in ElegirComoUsuario, so the next step
// starts with this entry finished. False when either the typing or the Tab fails.
[[nodiscard]] bool Teclear(fpDateTime* campo, const QString& texto) { return Usuario::EscribirSobre(campo, texto) && Usuario::Tab(); }

// A run from stop 101 to 137 on route 40 over a new journey 901, seat map 2
// of quality CS, leaving the day at 23:00 and arriving when given, typed.
[[nodiscard]] bool LlenarConRecorridoNuevo(frmServiciosVaciosL& v, const QDateTime& llegada)
{
    // The chain stops at the first step that fails and gives false, which callers turn into a test
    // failure. The departure date is not typed, since VacioDeLinea has already set it. The journey
    // code goes last, after the route.
    return Usuario::Mostrar(&v) && ElegirComoUsuario(v.cmbOrigen, "101") && ElegirComoUsuario(v.cmbDestino, "137")
        && Teclear(v.fpHoraOrigen, "23:00") && Teclear(v.fpFechaDestino, llegada.date().toString("dd/MM/yyyy"))
        && Teclear(v.fpHoraDestino, llegada.time().toString("HH:mm")) && ElegirComoUsuario(v.cmbPlanoMicro, "2 ")
        && ElegirComoUsuario(v.cmbCalidades, "CS") && ElegirComoUsuario(v.cmbRuta, "40")
        && Usuario::Completar(v.txtCodigoRecorrido, "901");
}

// The runs of the day and the journey 901, as the tables hold them.
QString Vacios(SesionTablero& s, const QDate& dia)
{
    // Gives the count and the minutes as one string, such as "0 / -" with no run and no timetable
    // row for 901, or "1 / 150" once both exist. max() over no rows is NULL, which coalesce turns
    // into the dash, so one comparison covers both tables.
    return s.Valor("SELECT count(*) FROM Servicios WHERE Empresa = 'ZOL' AND Estado = 'VL' AND date(Fecha) = '"
                   + dia.toString(Qt::ISODate) + "'") + " / "
         + s.Valor("SELECT coalesce(max(MinutosLlegada), '-') FROM RecorridosHorarios WHERE Recorrido = 901");
}

// Builds the window through the registry with the company and the departure day already set, as if
// opened from the board. The window is given a pointer to the caller, so tests declare their
// Llamador first and it is destroyed after the window.
std::unique_ptr<Ventana> VacioDeLinea(Llamador& tablero, const QDate& dia)
{
    auto v = RegistroVentanas::Crear("frmServiciosVaciosL", &tablero);
    v->Fijar("Empresa", "ZOL").Fijar("FechaOrigen", dia.toString("dd/MM/yyyy"));
    return v;
}

// How far a case fills the window before Aceptar: every check before its
// own passes, its own fails.
enum class Hasta {
    // The order is the rule here: Llenar compares these values as numbers, so they must follow the
    // order of the window's checks. A value moved or inserted in the wrong place changes which
    // fields are filled for the other cases. SinCalidad and ConCalidades are two cases of the same
    // eighth check.
    Origen, Destino, FechaOrigen, FechaDestino, HoraOrigen, HoraDestino, Plano, SinCalidad, ConCalidades,
    MismaParada, LlegadaAntes, Ruta, SinCodigo, CodigoCorto, CodigoConBlanco
};

void Llenar(frmServiciosVaciosL& v, Hasta hasta, const QDate& dia)
{
    // True for the steps strictly before the case's own. With Hasta::Plano, stops, dates and hours
    // are filled, while the seat map and all after it stay untouched.
    const auto antes = [hasta](Hasta paso) { return int(paso) < int(hasta); };
    if (antes(Hasta::Origen))
        Elegir(v.cmbOrigen, "101");
    // MismaParada comes after Destino, so this step runs for it too and repeats stop 101 as the
    // destination. Other cases get 137 and pass that check.
    if (antes(Hasta::Destino))
        Elegir(v.cmbDestino, hasta == Hasta::MismaParada ? "101" : "137");
    // Leaving this field alone would not make the case fail, because VacioDeLinea has set a
    // departure date. It has to be emptied.
    if (hasta == Hasta::FechaOrigen)
        v.fpFechaOrigen->SetFecha(QDate());
    // The emptied date stays empty, since the step that writes the arrival runs only for cases
    // after HoraDestino.
    if (hasta == Hasta::FechaDestino)
        v.fpFechaDestino->SetFecha(QDate());
    if (antes(Hasta::HoraOrigen))
        v.fpHoraOrigen->SetValue("23:00");
    if (antes(Hasta::HoraDestino)) {
        // With the departure at 23:00, 01:30 on the same day comes before it, which is what
        // LlegadaAntes needs. On the next day it is 150 minutes later, and the order check passes.
        v.fpFechaDestino->SetFecha(hasta == Hasta::LlegadaAntes ? dia : dia.addDays(1));
        v.fpHoraDestino->SetValue("01:30");
    }
    // ConCalidades takes map 1, and the next step still chooses CS for it, so a map with its own
    // qualities meets a quality chosen by hand. The other cases take map 2, which accepts CS.
    if (antes(Hasta::Plano))
        Elegir(v.cmbPlanoMicro, hasta == Hasta::ConCalidades ? "1 " : "2 ");
    if (antes(Hasta::SinCalidad))
        Elegir(v.cmbCalidades, "CS");
    if (antes(Hasta::Ruta))
        Elegir(v.cmbRuta, "40");
    // Two characters, so the length check refuses it. SinCodigo, the case before, leaves the field
    // as it is.
    if (hasta == Hasta::CodigoCorto)
        v.txtCodigoRecorrido->setText("9A");
    // The blank counts as a character: "9 A" has three, gets through the length check and is
    // stopped by the one for blanks.
    if (hasta == Hasta::CodigoConBlanco)
        v.txtCodigoRecorrido->setText("9 A");
}

} // namespace

// Qt Test runs each slot as a test. A slot ending in _data supplies the rows for the slot of the
// same name, which runs once per row.
class PruebaVaciosDeLinea : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Calls the static calculation with no window or database. From 23:00, 60 of the 150 minutes
    // reach midnight and the other 90 give 01:30 on the 18th. Zero minutes must return the
    // departure unchanged.
    void laLlegadaPasaLaMedianoche()
    {
        const QDateTime salida(QDate(2026, 12, 17), QTime(23, 0));
        QCOMPARE(frmServiciosVaciosL::Llegada(salida, 150), QDateTime(QDate(2026, 12, 18), QTime(1, 30)));
        QCOMPARE(frmServiciosVaciosL::Llegada(salida, 0), salida);
    }

    void losChequeosEnSuOrden_data()
    {
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("foco");
        // The case travels as an int, so the enum needs no registration as a Qt metatype, and the
        // test casts it back. Messages go through fromUtf8 because of their accents, while the
        // object names are plain ASCII.
        const auto fila = [](const char* nombre, Hasta h, const char* mensaje, const char* foco) {
            QTest::newRow(nombre) << int(h) << QString::fromUtf8(mensaje) << QString::fromLatin1(foco);
        };
        fila("1 origen", Hasta::Origen, "Debe seleccionar un origen válido", "cmbOrigen");
        fila("2 destino", Hasta::Destino, "Debe seleccionar un destino válido", "cmbDestino");
        fila("3 fecha de salida", Hasta::FechaOrigen, "Debe ingresar una fecha de origen válida", "fpFechaOrigen");
        fila("4 fecha de llegada", Hasta::FechaDestino, "Debe ingresar una fecha de destino válida", "fpFechaDestino");
        fila("5 hora de salida", Hasta::HoraOrigen, "Debe ingresar una hora de origen válida", "fpHoraOrigen");
        fila("6 hora de llegada", Hasta::HoraDestino, "Debe ingresar una hora de destino válida", "fpHoraDestino");
        fila("7 plano", Hasta::Plano, "Debe seleccionar un plano de micro válido", "cmbPlanoMicro");
        fila("8 sin calidad", Hasta::SinCalidad, "Debe ingresar una calidad válida", "cmbCalidades");
        // The \r belongs to the expected text, as the test compares the whole message exactly.
        fila("8 plano con calidades", Hasta::ConCalidades,
             "La distribución seleccionada ya tiene calidades asociadas.\rPor favor, cambie la distribución o no asigne "
             "calidad a la unidad.",
             "cmbCalidades");
        fila("9 misma parada", Hasta::MismaParada, "La parada de origen no puede ser igual a la parada destino", "cmbOrigen");
        fila("10 llegada antes", Hasta::LlegadaAntes, "La fecha y hora de origen debe ser menor que la fecha y hora destino",
             "fpFechaOrigen");
        fila("11 ruta", Hasta::Ruta, "Debe seleccionar una ruta válida", "cmbRuta");
        fila("12 sin código", Hasta::SinCodigo, "Debe ingresar el código del recorrido a crear", "txtCodigoRecorrido");
        fila("13 código corto", Hasta::CodigoCorto, "El código de recorrido debe tener 3 caracteres", "txtCodigoRecorrido");
        fila("14 código con blanco", Hasta::CodigoConBlanco, "El código de recorrido no puede contener espacios en blanco",
             "txtCodigoRecorrido");
    }
    // For each row, fills the window up to the case, presses Aceptar and expects exactly one
    // message, the focus on the field at fault and no result handed to the caller.
    void losChequeosEnSuOrden()
    {
        QFETCH(int, hasta);
        QFETCH(QString, mensaje);
        QFETCH(QString, foco);
        SesionTablero s;
        const QDate dia = RelojSistema::Hoy();
        Llamador tablero;
        auto v = VacioDeLinea(tablero, dia);
        auto* w = static_cast<frmServiciosVaciosL*>(v.get());
        QString enfocado;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w, hasta, dia, &enfocado](QWidget*) {
            Llenar(*w, Hasta(hasta), dia);
            // Cleared after filling and just before the click, so that the texts read later come
            // only from the checks of Aceptar.
            Pruebas::LimpiarGanchos();
            w->cmdAceptar->click();
            // The focus can sit on an unnamed inner widget, such as the editor inside a combo.
            // Climbing to the nearest named ancestor gives the field's own name, or an empty
            // string if there is none.
            QWidget* f = QApplication::focusWidget();
            while (f && f->objectName().isEmpty())
                f = f->parentWidget();
            enfocado = f ? f->objectName() : QString();
        });
        QVERIFY(abierta);
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // The focus is compared only when the application has a focused widget at this point,
        // since a platform without an active window may report none.
        if (QApplication::focusWidget())
            QCOMPARE(enfocado, foco);
        // Exito is still an invalid QVariant, meaning nothing was written to it. That differs from
        // the QVariant(false) expected by the tests that press cmdCancelar.
        QVERIFY(!tablero.Exito.isValid());
    }

    void losMinutosDeDosInstantesTecleados()
    {
        SesionTablero s;
        const QDate dia = RelojSistema::Hoy();
        Llamador tablero;
        auto v = VacioDeLinea(tablero, dia);
        auto* w = static_cast<frmServiciosVaciosL*>(v.get());
        // The window is loaded but not shown, and the fields are set from code. The minutes must
        // follow from the two instants alone: 60 up to midnight plus 90 up to 01:30 make 150.
        QVERIFY(v->Cargar());
        w->fpHoraOrigen->SetValue("23:00");
        w->fpFechaDestino->SetFecha(dia.addDays(1));
        w->fpHoraDestino->SetValue("01:30");
        QCOMPARE(w->lblMinutos->text(), "150");
        // isHidden tells whether the frame itself was hidden. isVisible would be false here in any
        // case, because its window is not on screen.
        QVERIFY(!w->fraNuevoRecorrido->isHidden());
    }

    // The arrival the user types on both sides of the departure (23:00): not
    // after it is refused; a minute later, past midnight and a whole day
    // later make the new journey's minutes and the run.
    void laLlegadaTecleadaDeAmbosLados_data()
    {
        // Minutes are an offset from the 23:00 departure: -1 types 22:59 on the same day, 1440
        // types 23:00 on the next. Rows 0, -1 and 1 pin down the limit, as an arrival equal to the
        // departure is refused too.
        QTest::addColumn<int>("minutos");
        QTest::addColumn<bool>("pasa");
        QTest::newRow("a la misma hora") << 0 << false;
        QTest::newRow("un minuto antes") << -1 << false;
        QTest::newRow("un minuto después") << 1 << true;
        QTest::newRow("pasada la medianoche") << 150 << true;
        QTest::newRow("veinticuatro horas después") << 1440 << true;
    }
    void laLlegadaTecleadaDeAmbosLados()
    {
        QFETCH(int, minutos);
        QFETCH(bool, pasa);
        SesionTablero s;
        const QDate dia = RelojSistema::Hoy().addDays(3);
        // Taken before the window acts, so a refusal can be checked as no change and a creation as
        // one run more, whatever the day already holds.
        const QString antes = Vacios(s, dia);
        Llamador tablero;
        auto v = VacioDeLinea(tablero, dia);
        auto* w = static_cast<frmServiciosVaciosL*>(v.get());
        QString mostrados, minutosVistos;
        // A QVERIFY that fails inside this lambda leaves only the lambda. The checks after Mostrar
        // still run, on whatever was captured until then.
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(LlenarConRecorridoNuevo(*w, QDateTime(dia, QTime(23, 0)).addSecs(60 * minutos)));
            minutosVistos = w->lblMinutos->text();
            Pruebas::LimpiarGanchos();
            // Two yes answers are queued, one for creating the journey and one for creating the
            // run. When the arrival is refused neither question appears, and the only text shown
            // is the refusal.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            mostrados = Pruebas::TextosMostrados().join('|');
            // After a refusal the window is still up and has to be cancelled, which leaves Exito
            // at false. After a creation it has already closed.
            if (w->isVisible())
                QVERIFY(Usuario::Pulsar(w->cmdCancelar));
        });
        Q_UNUSED(abierta);
        if (!pasa) {
            QCOMPARE(mostrados, QString("La fecha y hora de origen debe ser menor que la fecha y hora destino"));
            QCOMPARE(Vacios(s, dia), antes);
            QCOMPARE(tablero.Exito, QVariant(false));
            return;
        }
        // The English locale groups thousands, so 1440 minutes must read "1,440" on the label.
        QCOMPARE(minutosVistos, QLocale(QLocale::English).toString(minutos));
        QVERIFY2(mostrados.contains("Se ha creado el servicio vacío de línea con código: "), qPrintable(mostrados));
        QCOMPARE(tablero.Exito, QVariant(true));
        // The part before " / " is the earlier count. With "0 / -" before and 150 minutes, the
        // expected text is "1 / 150".
        QCOMPARE(Vacios(s, dia), QString::number(antes.section(" / ", 0, 0).toInt() + 1) + " / " + QString::number(minutos));
    }

    // The user fills the run and accepts; the server refuses (its answer, a
    // driver error, or its own check once another user made journey 901
    // meanwhile): the questions and its message alone, the window as the
    // user left it, no run and no journey made.
    void unVacioRechazadoQuedaComoLoDejoElUsuario_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("su respuesta") << "respuesta" << "No quedan códigos libres para vacíos de línea en ese día";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("otro usuario creó el recorrido") << "otro" << "Ese código de recorrido ya existe";
    }
    // Each row makes the creating call fail in its own way after the window's own checks have
    // passed. The test then compares messages, fields and tables with what they were before
    // Aceptar.
    void unVacioRechazadoQuedaComoLoDejoElUsuario()
    {
        QFETCH(QString, como);
        QFETCH(QString, mensaje);
        SesionTablero s;
        const QDate dia = RelojSistema::Hoy().addDays(3);
        // Counts the empty runs of all days, so a run created on a wrong date would show as well.
        const QString vacios = s.Valor("SELECT count(*) FROM Servicios WHERE Estado = 'VL'");
        Llamador tablero;
        auto v = VacioDeLinea(tablero, dia);
        auto* w = static_cast<frmServiciosVaciosL*>(v.get());
        QStringList mostrados, campos;
        bool abierta = false;
        int rechazadas = 0;
        HerramientasDePrueba::Mostrar(*v, [&](QWidget*) {
            QVERIFY(LlenarConRecorridoNuevo(*w, QDateTime(dia.addDays(1), QTime(1, 30))));
            // Optionals let just one of the two be set up, depending on the row, and keep it alive
            // until the lambda ends. The one chosen must still exist when Aceptar makes the call.
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            // The journey is inserted just before the server procedure runs, when the window has
            // already accepted 901 as new. Only the server's own check can then find the
            // duplicate.
            if (como == "otro")
                otro.emplace("Servicios_VaciosL_Crear2", [&] {
                    QCOMPARE(s.servidor.EjecutarSql("INSERT INTO Recorridos (Recorrido, Descripcion) VALUES (901, 'De otro')"), QString());
                });
            else
                r.emplace("Servicios_VaciosL_Crear2", mensaje,
                          como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta, 17);
            Pruebas::LimpiarGanchos();
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
            // Exactly one of the optionals is set, so when r is empty otro can be dereferenced.
            // Either way the count must be 1, which proves that the call was reached, and only
            // once.
            rechazadas = r ? r->Rechazadas() : otro->Veces();
            mostrados = Pruebas::TextosMostrados();
            // Visibility and fields are read before cmdCancelar is pressed, as the cancel closes
            // the window. The combos show more than the code, so only their first three characters
            // are kept.
            abierta = w->isVisible();
            campos = QStringList{w->cmbOrigen->currentText().left(3), w->cmbDestino->currentText().left(3), w->fpHoraOrigen->Value(),
                                 w->fpFechaDestino->Value(), w->fpHoraDestino->Value(), w->txtCodigoRecorrido->text()};
            QVERIFY(Usuario::Pulsar(w->cmdCancelar));
        });
        QCOMPARE(rechazadas, 1);
        QCOMPARE(mostrados, (QStringList{"¿Desea crear un recorrido con el código ingresado?",
                                         "¿Desea crear un servicio vacío de línea con la información ingresada?", mensaje}));
        QVERIFY(abierta);
        QCOMPARE(campos, (QStringList{"101", "137", "23:00", dia.addDays(1).toString("dd/MM/yyyy"), "01:30", "901"}));
        QCOMPARE(tablero.Exito, QVariant(false));
        QCOMPARE(s.Valor("SELECT count(*) FROM Servicios WHERE Estado = 'VL'"), vacios);
        // Zero holds for the row with the other user too, because that insert touches Recorridos
        // and not RecorridosHorarios.
        QCOMPARE(s.Valor("SELECT count(*) FROM RecorridosHorarios WHERE Recorrido = 901"), QString("0"));
    }

    // Uses an existing journey, 101, instead of a new one. The arrival is never typed: the window
    // must work it out from the journey's minutes, and the frame for a new journey must stay
    // hidden.
    void unVacioCreadoApareceEnElTablero()
    {
        SesionTablero s;
        const QDate dia = RelojSistema::Hoy().addDays(3);
        Llamador tablero;
        auto v = VacioDeLinea(tablero, dia);
        auto* w = static_cast<frmServiciosVaciosL*>(v.get());
        QStringList vistos;
        const bool abierta = HerramientasDePrueba::Mostrar(*v, [w, &vistos](QWidget*) {
            QVERIFY(Usuario::Mostrar(w));
            QVERIFY(ElegirComoUsuario(w->cmbOrigen, "101"));
            QVERIFY(ElegirComoUsuario(w->cmbDestino, "125"));
            QVERIFY(Teclear(w->fpHoraOrigen, "23:00"));
            QVERIFY(ElegirComoUsuario(w->cmbRuta, "01"));
            QVERIFY(ElegirComoUsuario(w->cmbRecorrido, "101"));
            QVERIFY(ElegirComoUsuario(w->cmbLinea, "L010"));
            QVERIFY(ElegirComoUsuario(w->cmbPlanoMicro, "2 "));
            QVERIFY(ElegirComoUsuario(w->cmbCalidades, "CS"));
            // Read before Aceptar, because a successful creation closes the window.
            vistos = {w->lblKilometros->text(), w->lblMinutos->text(), w->fpFechaDestino->text(), w->fpHoraDestino->text(),
                      w->fraNuevoRecorrido->isHidden() ? "sin recorrido nuevo" : "recorrido nuevo"};
            // One answer is enough here: with no journey to create, only the question about the
            // run is asked.
            Plataforma::GanchoMensajes::Responder(vb::vbYes);
            QVERIFY(Usuario::Pulsar(w->cmdAceptar));
        });
        QVERIFY2(!abierta, qPrintable(Pruebas::TextosMostrados().join('\n')));
        // The journey's minutes from 23:00 give the arrival.
        const int minutos = s.Valor("SELECT max(MinutosLlegada) FROM RecorridosHorarios WHERE Recorrido = 101").toInt();
        const QDateTime llegada = frmServiciosVaciosL::Llegada(QDateTime(dia, QTime(23, 0)), minutos);
        QCOMPARE(vistos.mid(1), QStringList({QLocale(QLocale::English).toString(minutos), llegada.toString("dd/MM/yyyy"),
                                             llegada.toString("HH:mm"), "sin recorrido nuevo"}));
        QVERIFY(vistos[0].toDouble() > 0 || vistos[0].contains(','));
        // The question comes first and the notice of the creation after it, so the last text is
        // the one that carries the code.
        const QString aviso = Pruebas::TextosMostrados().last();
        QVERIFY2(aviso.startsWith("Se ha creado el servicio vacío de línea con código: "), qPrintable(aviso));
        // Takes everything after the first ": " of the notice, which is the new run's code. The
        // query and the board search below both depend on it.
        const QString codigo = aviso.section(": ", 1).trimmed();
        QCOMPARE(tablero.Exito, QVariant(true));
        QCOMPARE(s.Valor("SELECT Estado || ' ' || strftime('%H:%M', Fecha) || ' ' || Recorrido FROM Servicios "
                         "WHERE Empresa = 'ZOL' AND Servicio = '" + codigo + "' AND date(Fecha) = '" +
                         dia.toString("yyyy-MM-dd") + "'"),
                 "VL 23:00 101");
        // The board is opened after the creation and searched by code and day, so the run has to
        // come from the stored data and not from the window that made it.
        auto t = s.Tablero();
        BuscarServicioTablero(*t, codigo, dia);
        QVERIFY2(CodigosTablero(*t).contains(codigo), qPrintable(CodigosTablero(*t).join(',')));
    }
};
ZOLM_PRUEBA(PruebaVaciosDeLinea)
#include "tst_VaciosDeLinea.moc"
