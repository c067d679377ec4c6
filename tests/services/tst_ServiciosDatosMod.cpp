// The service data editor: what it loads, the marks it sends, the province
// and operator-id rules, its checks, and a save the server takes or refuses.
#include "Pruebas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "RechazoServidor.h"
#include "TableroDePrueba.h"
#include "Usuario.h"
#include "platform/RelojSistema.h"
#include "services/board/frmServiciosDatosMod.h"
#include "ui/VentanaPendiente.h"

namespace {

// The editor on service 1003 of tomorrow, as the board opens it.
struct Editor {
    // Held by reference, so the session must be declared before the Editor and outlive it.
    SesionTablero& s;
    // Declared before d, and so destroyed after it: the editor receives this board in its
    // constructor and must go first.
    std::unique_ptr<frmServiciosEnVenta> t;
    QString id;
    std::unique_ptr<frmServiciosDatosMod> d;

    // The optional "antes" is an UPDATE without its WHERE clause, which is added here with the id
    // just found. It runs after the board's search and before the editor is built, so the editor
    // loads the changed values.
    explicit Editor(SesionTablero& sesion, const QString& antes = QString()) : s(sesion), t(sesion.TableroVisible())
    {
        BuscarServicioTablero(*t, "1003", RelojSistema::Hoy().addDays(1));
        id = t->dxDBGrid1->ValorEnfocado("ID").value();
        if (!antes.isEmpty())
            s.Sql(antes + " WHERE ServicioId = " + id);
        d = std::make_unique<frmServiciosDatosMod>(t.get());
        // The key of the service is fixed before Design and show. The departure is taken as the
        // board's own column gives it, not rebuilt from a date.
        d->Fijar("Empresa", "ZOL").Fijar("Servicio", "1003").Fijar("Fecha", t->ValorColumnaFila("HD_FechaServicio"));
        d->Design();
        d->show();
    }
    // Takes any SQL expression over the row, not just a column name, as in "EmpresaTransportista
    // || ' ' || IdOperador".
    QString Campo(const QString& campo) const { return s.Valor("SELECT " + campo + " FROM Servicios WHERE ServicioId = " + id); }
    // The user ticks the carrier, picks RPA by keys and types the validity.
    [[nodiscard]] bool CambiarTransportista(const QDate& desde, const QDate& hasta)
    {
        // The && chain stops at the first step that fails, and rpa is tested before itemText uses
        // it, since findText gives -1 when nothing matches. The box is ticked first because the
        // combo starts disabled. The Tab after each date makes the user leave the field, as the
        // press of a button would.
        const int rpa = d->cmbEmpresaTransportista->findText("RPA", Qt::MatchStartsWith);
        return Usuario::Mostrar(d.get()) && Usuario::Pulsar(d->chkModificarEmpresaTransportista) && rpa >= 0
            && Usuario::Elegir(d->cmbEmpresaTransportista, d->cmbEmpresaTransportista->itemText(rpa)) && Usuario::Tab()
            && Usuario::EscribirSobre(d->txtDesde, desde.toString("dd/MM/yyyy")) && Usuario::Tab()
            && Usuario::EscribirSobre(d->txtHasta, hasta.toString("dd/MM/yyyy")) && Usuario::Tab();
    }
    // The services of code 1003 carried by RPA, by day, as "2027-01-05 2027-01-06".
    QString DeRpa() const
    {
        // The inner ORDER BY sets the order in which the dates are joined, and coalesce turns
        // "none" into an empty text. The format matches the query of expected days in the validity
        // test, so both can be compared as plain text.
        return s.Valor("SELECT coalesce(group_concat(d, ' '), '') FROM (SELECT date(Fecha) AS d FROM Servicios WHERE Empresa = 'ZOL' "
                       "AND Servicio = '1003' AND EmpresaTransportista = 'RPA' ORDER BY Fecha)");
    }
};

// findText matches the whole item here, so the caller passes "N Nacional" and not "N". A text that
// is not in the list gives -1, which clears the combo.
void ElegirTipo(frmServiciosDatosMod& d, const QString& texto)
{
    d.cmbServicioTipo->setCurrentIndex(d.cmbServicioTipo->findText(texto));
}

} // namespace

class PruebaServiciosDatosMod : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this before each test function and each data row, so windows recorded by one do
    // not count in the next.
    void init() { VentanaPendiente::Limpiar(); }

    void cargaLosValoresDelServicio()
    {
        SesionTablero s;
        // Values that can be told apart on screen: the leading zeros of 00012 show that the id is
        // treated as text and not as a number, which would read 12.
        Editor e(s, "UPDATE Servicios SET IdOperador = '00012', EmpresaTransportista = 'RPA'");
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
        QCOMPARE(e.d->txtServicio->text(), QString("1003"));
        QVERIFY(e.d->txtEmpresa->text().startsWith("ZOL"));
        QVERIFY(e.d->cmbEmpresaTransportista->currentText().startsWith("RPA"));
        QVERIFY(e.d->cmbServicioTipo->currentText().startsWith("N "));
        QCOMPARE(e.d->txtIdOperador->text(), QString("00012"));
        // The validity starts today although the service leaves tomorrow: it does not follow the
        // service's own date.
        QCOMPARE(e.d->txtDesde->Fecha(), RelojSistema::Hoy());
        // Every combo starts disabled; the quality boxes follow the right.
        QVERIFY(!e.d->cmbCalidad->isEnabled() && !e.d->cmbEmpresaTransportista->isEnabled());
        QVERIFY(e.d->chkModificarCalidad->isEnabled());
        // With no box ticked there is nothing to send, so the button stays disabled until the
        // first tick.
        QVERIFY(!e.d->cmdModificar->isEnabled());
    }

    // The missing right closes the two quality boxes and nothing more: the carrier can still be
    // ticked in the same session.
    void sinElDerechoNoSeTocanLasCalidades()
    {
        SesionTablero s("DESPACH", "1003");
        Editor e(s);
        QVERIFY(!e.d->chkModificarCalidad->isEnabled());
        QVERIFY(!e.d->chkModificarCalidadLegal->isEnabled());
        QVERIFY(e.d->chkModificarEmpresaTransportista->isEnabled());
    }

    // The service's own data, wider than their boxes, read as a user reads
    // them (Tab from box to box, which selects each whole) and the carrier
    // chosen by keys: once left, each box shows its text's beginning
    // ("Retiro - Terminal de Ómnibus", not "erminal de Ómnibus").
    void losDatosLargosSeLeenDesdeSuPrincipio()
    {
        SesionTablero s;
        Editor e(s);
        QVERIFY(e.CambiarTransportista(RelojSistema::Hoy(), RelojSistema::Hoy().addDays(1)));
        frmServiciosDatosMod& d = *e.d;
        // The combo's inner line edit is listed with the plain boxes because it scrolls its text
        // in the same way.
        const QList<QLineEdit*> cajas = {d.txtEmpresa, d.txtServicio, d.txtHora, d.txtOrigen, d.txtDestino, d.txtCalidad,
                                         d.cmbEmpresaTransportista->lineEdit()};
        // Narrower than their texts, as a small screen or a long name leaves them.
        for (QLineEdit* c : cajas)
            c->setFixedWidth(std::min(c->width(), 60));
        d.cmbEmpresaTransportista->setFixedWidth(90);
        QVERIFY(Usuario::Clic(d.txtEmpresa));
        // The limit of 12 Tabs keeps the test from running for ever if the focus never reaches the
        // combo; the comparison after the loop then reports where it stopped.
        for (int i = 0; i < 12 && Usuario::Foco() != d.cmbEmpresaTransportista; ++i)
            QVERIFY(Usuario::Tab());
        QCOMPARE(Usuario::Foco(), d.cmbEmpresaTransportista);
        // One more Tab leaves the combo as well, since the rule applies to a box once the focus
        // has gone.
        QVERIFY(Usuario::Tab());
        Usuario::Asentar();
        int largos = 0;
        for (QLineEdit* c : cajas) {
            c->repaint();
            // Counts the texts that are really wider than their box. A short text begins at its
            // first character whatever the box does, so it proves nothing.
            const bool largo = c->fontMetrics().horizontalAdvance(c->text()) > c->contentsRect().width();
            largos += largo ? 1 : 0;
            // Asks which character lies 4 pixels inside the left edge, at half height. Position 0
            // means the text is seen from its start; a box scrolled to the right would give a
            // higher position.
            QVERIFY2(c->cursorPositionAt(QPoint(c->contentsRect().left() + 4, c->height() / 2)) == 0,
                     qPrintable(c->objectName() + QStringLiteral(": ") + c->text()));
        }
        QVERIFY2(largos >= 3, "the texts fit their boxes: nothing to see");
        QVERIFY(d.txtOrigen->text().contains(QStringLiteral("Terminal")));
    }

    // Each row gives the boxes to tick and the nine marks expected, one character for each datum.
    // The carrier alone sets the fifth. With all eight boxes ticked the sixth stays 0, as no box
    // in this list drives it.
    void lasMarcasDicenQueDatosCambian_data()
    {
        QTest::addColumn<QStringList>("casillas");
        QTest::addColumn<QString>("marcas");
        QTest::newRow("solo el transportista") << QStringList{"chkModificarEmpresaTransportista"} << "000010000";
        QTest::newRow("todas")
            << QStringList{"chkModificarCalidad", "chkModificarCalidadLegal", "chkModificarServicioTipo", "chkModificarProvincia",
                           "chkModificarEmpresaTransportista", "chkModificarServiciosTLegal", "chkModificarCNRTListaPaxAutom",
                           "chkModificarIdOperador"}
            << "111110111";
        QTest::newRow("ninguna") << QStringList{} << "000000000";
    }
    void lasMarcasDicenQueDatosCambian()
    {
        QFETCH(QStringList, casillas);
        QFETCH(QString, marcas);
        SesionTablero s;
        Editor e(s, "UPDATE Servicios SET ServicioTipo = 'P', Provincia = 'BUE'");
        // The boxes are found by object name, so the names in the data rows must match exactly:
        // findChild gives a null pointer for an unknown one.
        for (const QString& c : casillas)
            e.d->findChild<QCheckBox*>(c)->setChecked(true);
        QCOMPARE(e.d->MarcasModificacion(), marcas);
        // The button is enabled exactly when at least one box is ticked, which the empty row
        // checks from the other side.
        QCOMPARE(e.d->cmdModificar->isEnabled(), !casillas.isEmpty());
    }

    void quitarLaMarcaDevuelveElValorCargado()
    {
        SesionTablero s;
        Editor e(s);
        const QString cargado = e.d->cmbEmpresaTransportista->currentText();
        e.d->chkModificarEmpresaTransportista->setChecked(true);
        QVERIFY(e.d->cmbEmpresaTransportista->isEnabled() && e.d->cmdSeleccionarEmpresaTransportista->isEnabled());
        e.d->cmbEmpresaTransportista->setCurrentIndex(e.d->cmbEmpresaTransportista->findText("RPA", Qt::MatchStartsWith));
        // Makes sure the choice really moved away from the loaded carrier; otherwise the return to
        // it, checked below, would pass without anything being restored.
        QVERIFY(e.d->cmbEmpresaTransportista->currentText() != cargado);
        e.d->chkModificarEmpresaTransportista->setChecked(false);
        QCOMPARE(e.d->cmbEmpresaTransportista->currentText(), cargado);
        QVERIFY(!e.d->cmbEmpresaTransportista->isEnabled() && !e.d->cmdSeleccionarEmpresaTransportista->isEnabled());
    }

    void laProvinciaSigueAlTipoDeServicio()
    {
        {
            // The inner block destroys the first session and its editor before the second pair is
            // built.
            SesionTablero s;
            Editor e(s, "UPDATE Servicios SET ServicioTipo = 'P', Provincia = 'BUE'");
            QVERIFY(e.d->cmbProvincia->currentText().startsWith("BUE"));
            e.d->chkModificarServicioTipo->setChecked(true);
            // Going from P to N empties the province. Its box is then ticked and locked, so the
            // emptied value is sent with the new type and the user cannot hold it back.
            ElegirTipo(*e.d, "N Nacional");
            QCOMPARE(e.d->cmbProvincia->currentText(), QString());
            QVERIFY(e.d->chkModificarProvincia->isChecked() && !e.d->chkModificarProvincia->isEnabled());
            // mid counts from 0, so mid(3, 1) is the fourth mark, the province's.
            QCOMPARE(e.d->MarcasModificacion().mid(3, 1), QString("1"));
        }
        SesionTablero s;
        Editor e(s);
        e.d->chkModificarServicioTipo->setChecked(true);
        ElegirTipo(*e.d, "I Internacional");
        QVERIFY(!e.d->chkModificarProvincia->isChecked());
        ElegirTipo(*e.d, "P Provincial");
        QVERIFY(e.d->chkModificarProvincia->isChecked() && e.d->chkModificarProvincia->isEnabled());
        QVERIFY(e.d->cmbProvincia->isEnabled());
        // Empties the recorded messages, so the list compared next holds just what this click
        // shows.
        Pruebas::LimpiarGanchos();
        e.d->cmdModificar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Por favor, Ingrese una Provincia válida"});
        QVERIFY(e.d->isVisible());
    }

    // Each row pairs the keys typed with the text left after Tab. In "1a2b" the letters are
    // dropped, which leaves 12, and zeros on the left fill it up to five places: 00012.
    void elIdOperadorSoloTomaDigitosYSeCompletaConCeros_data()
    {
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::newRow("un digito") << "7" << "00007";
        QTest::newRow("cinco digitos") << "12345" << "12345";
        QTest::newRow("letras ignoradas") << "1a2b" << "00012";
    }
    void elIdOperadorSoloTomaDigitosYSeCompletaConCeros()
    {
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        SesionTablero s;
        // The id starts empty, so the typed digits are the whole content and not an addition to a
        // loaded value.
        Editor e(s, "UPDATE Servicios SET IdOperador = ''");
        QVERIFY(Usuario::Mostrar(e.d.get()));
        QVERIFY(Usuario::Pulsar(e.d->chkModificarIdOperador));
        QVERIFY(Usuario::Escribir(e.d->txtIdOperador, tecleado));
        // The expected texts are those of the complete typing, so this key must leave the digits
        // as they are: 12345 stays 12345 and does not become 01234.
        QVERIFY(Usuario::Tecla(QKeySequence(Qt::Key_Backspace)));
        QVERIFY(Usuario::Tab());
        QCOMPARE(e.d->txtIdOperador->text(), queda);
    }

    // The validity the user types picks the services of the code that leave
    // within it, whole days, on both sides of the service's own day; an
    // inverted one is refused before the server.
    void laVigenciaTecleadaEligeLosServicios_data()
    {
        // Both numbers are days counted from the service's own day, which is tomorrow: -1 is today
        // and 1 is the day after tomorrow.
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<bool>("alReves");
        QTest::newRow("el día del servicio") << 0 << 0 << false;
        QTest::newRow("desde el día siguiente") << 1 << 1 << false;
        QTest::newRow("hasta el día anterior") << -1 << -1 << false;
        QTest::newRow("el anterior y el del servicio") << -1 << 0 << false;
        QTest::newRow("al revés") << 1 << 0 << true;
    }
    void laVigenciaTecleadaEligeLosServicios()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(bool, alReves);
        SesionTablero s;
        Editor e(s);
        const QDate dia = RelojSistema::Hoy().addDays(1);
        // The days the save should reach, asked of the database directly. date() drops the time,
        // so both ends count as whole days, and just the states AC and IN take part.
        const QString enRango = "SELECT coalesce(group_concat(d, ' '), '') FROM (SELECT date(Fecha) AS d FROM Servicios WHERE "
                                "Empresa = 'ZOL' AND Servicio = '1003' AND Estado IN ('AC', 'IN') AND date(Fecha) BETWEEN '%1' AND '%2' "
                                "ORDER BY Fecha)";
        // The code must also run on the day before and the day after. Without those services a
        // save that ignored the validity could not be told from a correct one.
        for (int n : {-1, 1})
            QVERIFY2(!s.Valor(enRango.arg(dia.addDays(n).toString(Qt::ISODate), dia.addDays(n).toString(Qt::ISODate))).isEmpty(),
                     "la demo no tiene el servicio 1003 en los días vecinos");
        const QString antes = e.DeRpa();
        // No service of the code is carried by RPA beforehand, so whatever DeRpa lists later was
        // changed by this save.
        QVERIFY(antes.isEmpty());
        QVERIFY(e.CambiarTransportista(dia.addDays(desde), dia.addDays(hasta)));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e.d->cmdModificar));
        if (alReves) {
            QCOMPARE(Pruebas::TextosMostrados(),
                     QStringList{"Por favor, La fecha de Vigencia de Inicio debe ser menor a la de finalización"});
            QCOMPARE(e.DeRpa(), antes);
            // After the refusal this button copies the start date to the end date, which leaves
            // the range no longer inverted.
            QVERIFY(Usuario::Pulsar(e.d->txtIgual));
            QCOMPARE(e.d->txtHasta->Fecha(), e.d->txtDesde->Fecha());
            // The refused case ends here, because what follows expects a save and a closed editor.
            return;
        }
        // The query does not look at the carrier, so it gives the same days after the save as
        // before it. From -1 to 0 it lists two dates, and the message must then say 2.
        const QString esperados = s.Valor(enRango.arg(dia.addDays(desde).toString(Qt::ISODate), dia.addDays(hasta).toString(Qt::ISODate)));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se modificaron " + QString::number(esperados.split(' ').size()) + " servicios."});
        QCOMPARE(e.DeRpa(), esperados);
        QVERIFY(!e.d->isVisible());
    }

    // The user changes the carrier and presses "Modificar"; the server
    // refuses (its answer, a driver error, or its own check once another
    // user eliminated the service meanwhile): its message alone, the editor
    // as the user left it, nothing changed and no history written.
    void unRechazoDelServidorDejaElEditorAbiertoConLoTecleado_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("su respuesta") << "respuesta" << "La empresa transportista RPA no existe";
        QTest::newRow("un error del servidor") << "error" << "Se perdió la conexión con el servidor";
        QTest::newRow("otro usuario lo eliminó") << "otro" << "No hay servicios 1003 para modificar entre el @ y el @";
    }
    void unRechazoDelServidorDejaElEditorAbiertoConLoTecleado()
    {
        QFETCH(QString, como);
        QFETCH(QString, mensaje);
        SesionTablero s;
        Editor e(s);
        const QDate dia = RelojSistema::Hoy().addDays(1);
        // Replaces both @ marks with the same day, because the validity typed below starts and
        // ends on it. Messages without the mark stay as they are.
        mensaje.replace("@", dia.toString("dd/MM/yyyy"));
        QVERIFY(e.CambiarTransportista(dia, dia));
        // The count is taken before the attempt and compared after it, so rows already present do
        // not matter. "WHERE 1 = 1" is there because HistoriaNueva adds a further condition to an
        // existing WHERE.
        const QString historia = s.Valor("SELECT count(*) FROM ServiciosHistoria WHERE 1 = 1" + s.HistoriaNueva());
        Pruebas::LimpiarGanchos();
        {
            // Just one of the two is filled, according to the case. The inner block ends them
            // before the second press of "Modificar", which must reach the server undisturbed.
            std::optional<RechazoServidor> r;
            std::optional<AntesDeLlamada> otro;
            // In this case the server itself refuses: the state is changed just before the call,
            // after the editor has loaded and accepted its data, so the editor's own checks cannot
            // notice.
            if (como == "otro")
                otro.emplace("Servicios_Datos_Mod7", [&] {
                    QCOMPARE(s.servidor.EjecutarSql("UPDATE Servicios SET Estado = 'SE' WHERE ServicioId = " + e.id), QString());
                });
            else
                r.emplace("Servicios_Datos_Mod7", mensaje,
                          como == "error" ? RechazoServidor::Forma::Error : RechazoServidor::Forma::Respuesta, 9);
            QVERIFY(Usuario::Pulsar(e.d->cmdModificar));
            // Exactly one intercepted call shows that the press reached the server and that the
            // editor did not try again by itself.
            QCOMPARE(r ? r->Rechazadas() : otro->Veces(), 1);
        }
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QVERIFY(e.d->isVisible());
        QVERIFY(!e.d->Exito);
        QVERIFY(e.d->chkModificarEmpresaTransportista->isChecked());
        QVERIFY(e.d->cmbEmpresaTransportista->currentText().startsWith("RPA"));
        QCOMPARE(e.d->txtDesde->Fecha(), dia);
        QCOMPARE(e.d->txtHasta->Fecha(), dia);
        QCOMPARE(e.DeRpa(), QString());
        QCOMPARE(s.Valor("SELECT count(*) FROM ServiciosHistoria WHERE 1 = 1" + s.HistoriaNueva()), historia);
        // The service is still eliminated in this case, so a second try could not succeed. The
        // other two refusals were passing ones.
        if (como == "otro")
            return;
        // Pressing again without typing anything proves that the editor kept usable data, and not
        // just the look of it.
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::Pulsar(e.d->cmdModificar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se modificaron 1 servicios."});
        QCOMPARE(e.DeRpa(), dia.toString(Qt::ISODate));
    }

    void unaGrabacionCambiaLosServiciosYSuHistoria()
    {
        SesionTablero s;
        Editor e(s);
        const QDate dia = RelojSistema::Hoy().addDays(1);
        QVERIFY(e.CambiarTransportista(dia, dia));
        QVERIFY(Usuario::Pulsar(e.d->chkModificarIdOperador));
        // Typed as two digits and filled with zeros on leaving the box; the stored value checked
        // below is the filled one.
        QVERIFY(Usuario::EscribirSobre(e.d->txtIdOperador, "42") && Usuario::Tab());
        QCOMPARE(e.d->txtIdOperador->text(), QString("00042"));
        Pruebas::LimpiarGanchos();
        QVERIFY(Usuario::PulsarConLetra(e.d->cmdModificar));
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Se modificaron 1 servicios."});
        QVERIFY(e.d->Exito);
        QVERIFY(!e.d->isVisible());
        QCOMPARE(e.Campo("EmpresaTransportista || ' ' || IdOperador"), QString("RPA 00042"));
        // Two data changed in one save leave two history rows for the service, not a single joint
        // one.
        QCOMPARE(s.Valor("SELECT group_concat(Tipo, ',') FROM ServiciosHistoria WHERE ServicioId = " + e.id + s.HistoriaNueva()), QString("ET,IO"));
    }

    void elTableroRechazaFueraDeLineaYEliminados_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("fuera de linea") << "FL" << "No se puede modificar un servicio fuera de línea";
        QTest::newRow("eliminado") << "SE" << "No se puede realizar esta operación con servicios eliminados";
    }
    void elTableroRechazaFueraDeLineaYEliminados()
    {
        QFETCH(QString, estado);
        QFETCH(QString, mensaje);
        SesionTablero s;
        auto t = s.TableroVisible();
        BuscarServicioTablero(*t, "1003", RelojSistema::Hoy().addDays(1));
        // The state is changed behind the board's back, and the search that follows makes the
        // board read it. Without that search it would still hold the state from its first load.
        s.Sql("UPDATE Servicios SET Estado = '" + estado + "' WHERE ServicioId = " + t->dxDBGrid1->ValorEnfocado("ID").value());
        t->BuscarServicios();
        Pruebas::LimpiarGanchos();
        t->ModificarTipoServicio();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        // No window may be open: the board refuses before it builds the editor, not after.
        QVERIFY(Plataforma::GanchoModal::Abiertas().isEmpty());
    }
};
ZOLM_PRUEBA(PruebaServiciosDatosMod)
#include "tst_ServiciosDatosMod.moc"
