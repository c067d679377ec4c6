// Opening, checking and saving a seat map in the designer: a double-deck map
// saved and opened again cell by cell, every check's message, the header and
// the cells refused by the server, the usage confirmation of changed
// classes, and how stored maps are loaded and sized.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "DisenadorDePrueba.h"
#include "Pruebas.h"
#include "RechazoServidor.h"
#include "SalidasConCambios.h"
#include "Usuario.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "ui/ColorWindows.h"

using namespace DisenadorDePrueba;
using Clase = frmPlanoMicro3::ClaseCelda;

namespace {

// Cells "deck,row,column,text[,class]" separated by ";" (as PlanosDePrueba::Crear takes them): a number is typed,
// any other text is the fixture of that code dropped from the list.
void Dibujar(frmPlanoMicro3& w, const QString& celdas)
{
    // Any "B," in the list switches the map to two decks, and this happens before the first cell
    // is drawn, so that the lower deck is in use by the time its cells arrive.
    if (celdas.contains(QLatin1String("B,")))
        w.chkDoble->setChecked(true);
    for (const QString& celda : celdas.split(u';', Qt::SkipEmptyParts)) {
        // The fields are deck, row, column, text and an optional class, while the grid helpers
        // take the column first. "A,1,2,5,SEM" becomes row 1, column 2 of the upper deck: seat 5,
        // then class SEM dropped on it.
        const QStringList c = celda.split(u',');
        vaSpread* g = c[0] == QLatin1String("B") ? w.sprPlanoBaja : w.sprPlanoAlta;
        const int fila = c[1].toInt(), col = c[2].toInt();
        // Leading zeros count as a number and are typed as they stand, so "07" reaches the cell as
        // "07", which the repeated-seat rows rely on. A failed QVERIFY2 here leaves Dibujar but
        // not the test that called it.
        if (QRegularExpression(QStringLiteral("^-?\\d+$")).match(c[3]).hasMatch()) {
            QVERIFY2(Escribir(g, col, fila, c[3]), qPrintable(celda));
        } else {
            // Grid rows start at 1, so 0 can stand for "no such fixture" and is caught below
            // before anything is dropped.
            int agregado = 0;
            for (int f = 1; f <= w.grdAgregados->MaxRows(); ++f)
                if (w.grdAgregados->GetText(1, f) == c[3])
                    agregado = f;
            QVERIFY2(agregado > 0, qPrintable(celda));
            SoltarAgregado(w, agregado, g, col, fila);
        }
        // The class goes on last, because it is dropped on the seat that the lines above have just
        // put in the cell.
        if (c.size() > 4)
            SoltarCalidad(w, c[4], g, col, fila);
    }
}

// Fills the two header fields straight through setText, which sends no focus event of its own. The
// test of the taken code has to send that event itself.
void Cabecera(frmPlanoMicro3& w, const QString& codigo, const QString& nombre)
{
    w.txtCodigo->setText(codigo);
    w.txtDescripcion->setText(nombre);
}

// Reads one string from the test database behind the window's back. Queries that need several
// values join them with ||, where a single NULL would turn the whole result into NULL; that is why
// they wrap nullable columns in coalesce.
QString Sql(Disenador& d, const QString& sql) { return d.a.servidor.ConsultarSql(sql); }

} // namespace

// Each test builds its own Disenador and with it its own database, so maps saved by one test are
// not there for the next and codes such as 82 can be reused from row to row.
class PruebaGrabacionPlano : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row. Shown messages
    // pile up in a shared list, and tests that compare the whole list need it to start empty.
    void init() { Pruebas::LimpiarGanchos(); }

    // Saves with one window and reads back with others on the same database, so what is compared
    // has been through the tables and is not left over in the widgets.
    void grabarYReabrirDosPisos()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        frmPlanoMicro3& w = *d.w;
        Cabecera(w, "77", "DP Mixto");
        w.numMaximoParados->SetValor(12);
        // Upper deck: a TV, two rows of semicama and a row of "Común" (drawn in black), the stairs;
        // lower deck: the door, cama seats, the toilet.
        Dibujar(w, "A,3,1,TV;A,1,2,1,SEM;A,2,2,2,SEM;A,4,2,3,SEM;A,5,2,4,SEM;"
                   "A,1,3,5,COM;A,2,3,6,COM;A,4,3,7,COM;A,5,3,8,COM;A,4,4,Esc;A,5,4,Esc;"
                   "B,1,5,Pue;B,2,1,20,CAM;B,2,4,21,CAM;B,2,5,22,CAM;B,5,1,23,CAM;B,6,5,WC");
        w.txtComentario->setText("Cama abajo, semicama arriba");   // a class drop clears it
        // These snapshots hold position, text, kind, class and text colour of the filled cells.
        // They are taken before the save and serve as the expected value when the map is opened
        // again.
        const QStringList alta = Celdas(w, w.sprPlanoAlta), baja = Celdas(w, w.sprPlanoBaja);
        // Upstairs there are eight seats, the TV and two stair cells, which makes 11; downstairs
        // four seats, the door and the toilet, which makes 6.
        QCOMPARE(alta.size(), 11);
        QCOMPARE(baja.size(), 6);
        w.cmdAceptar->click();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(" | ")));
        QVERIFY(w.ExitoGrabacion());
        QVERIFY(!w.isVisible());
        // AsientosPiso1 holds the upper deck's 8 seats and AsientosPiso2 the lower deck's 4. Of
        // the two 12s, the first is their sum and the second the standing maximum set above.
        QCOMPARE(Sql(d, "SELECT Descripcion || '|' || Comentario || '|' || Pisos || '|' || AsientosPiso1 || '|' || "
                        "AsientosPiso2 || '|' || Asientos || '|' || MaximoParados || '|' || UsuarioModificacion "
                        "FROM Distribuciones WHERE Empresa = 'ZOL' AND Distribucion = 77"),
                 QString("DP Mixto|Cama abajo, semicama arriba|2|8|4|12|12|SUPERV"));
        // The inner query sorts by Orden so that group_concat joins the classes in that order. The
        // result agrees with the decks read from the upper one down: SEM and COM upstairs, then
        // CAM.
        QCOMPARE(Sql(d, "SELECT group_concat(Calidad || Asientos, ' ') FROM (SELECT * FROM DistribucionesCalidades "
                        "WHERE Empresa = 'ZOL' AND Distribucion = 77 ORDER BY Orden)"),
                 QString("SEM4 COM4 CAM4"));
        // Row 6 of the lower deck holds just the toilet. It is stored with the fixture colour 255
        // and a NULL class, which coalesce shows as "-".
        QCOMPARE(Sql(d, "SELECT Color || Texto || coalesce(Calidad, '-') FROM DistribucionesButacas "
                        "WHERE Empresa = 'ZOL' AND Distribucion = 77 AND Piso = 'B' AND Fila = 6"),
                 QString("255WC-"));

        // Opened again: every cell as it was drawn, and the header.
        frmPlanoMicro3 m;
        // The fields are set by hand because this is a second window beside the one in Disenador;
        // they must be filled before Design, which loads the map they name.
        m.Opcion = "M";
        m.Empresa = "ZOL";
        m.Distribucion = "77";
        QVERIFY(m.Design());
        QCOMPARE(Celdas(m, m.sprPlanoAlta), alta);
        QCOMPARE(Celdas(m, m.sprPlanoBaja), baja);
        QVERIFY(m.chkDoble->isChecked());
        QCOMPARE(m.fraAlta->title(), QString("Plano Planta Alta"));
        QCOMPARE(m.txtCodigo->text(), QString("77"));
        QCOMPARE(m.txtDescripcion->text(), QString("DP Mixto"));
        QCOMPARE(m.txtComentario->text(), QString("Cama abajo, semicama arriba"));
        QCOMPARE(m.numPiso1->Valor(), 8);
        QCOMPARE(m.numPiso2->Valor(), 4);
        QCOMPARE(m.numAsientos->Valor(), 12);
        QCOMPARE(m.numMaximoParados->Valor(), 12);
        // Size 0 is the deck of 5 columns by 15 rows, as cargaDeUnPlano shows. This map reaches no
        // further than column 5 and row 6, so it fits.
        QCOMPARE(m.TamanoActual(), 0);
        QCOMPARE(m.cmdAceptar->text(), QString("&Modificar"));
        // The code identifies the stored map, so it cannot be edited while that map is being
        // modified.
        QVERIFY(!m.txtCodigo->isEnabled());

        // A seat moved and saved in modify mode is where it was put the next time.
        Arrastrar(m.sprPlanoBaja, 1, 5, m.sprPlanoBaja, 2, 5);
        m.show();
        m.cmdAceptar->click();
        QVERIFY(m.ExitoGrabacion());
        // A third window, in mode "C", reads the map back, so the new place of seat 23 comes from
        // the database and not from the window that moved it.
        frmPlanoMicro3 t;
        t.Opcion = "C";
        t.Empresa = "ZOL";
        t.Distribucion = "77";
        QVERIFY(t.Design());
        QCOMPARE(t.sprPlanoBaja->GetText(2, 5), QString("23"));
        QCOMPARE(t.CalidadDeCelda(t.sprPlanoBaja, 2, 5), QString("CAM"));
        // The old cell must be empty: a drag within the deck moves the seat and does not copy it.
        // The upper deck, saved along with it, must come out unchanged.
        QCOMPARE(t.sprPlanoBaja->GetText(1, 5), QString());
        QCOMPARE(Celdas(t, t.sprPlanoAlta), alta);
    }

    // Each row breaks one rule and keeps the others, so the expected text can come from that check
    // alone.
    void verificaciones_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("celdas");
        QTest::addColumn<QString>("mensaje");
        const QString asientos = "A,1,1,1;A,1,2,2";
        QTest::newRow("sin código") << "" << "Prueba" << asientos << "Debe ingresar un Codigo de Distribución";
        // A name made of one blank counts as missing, so the check is not satisfied by mere
        // length.
        QTest::newRow("sin nombre") << "80" << " " << asientos << "Debe ingresar un Nombre de Distribución";
        // A repeat across the two decks has another wording than a repeat within one deck, so the
        // expected text also tells which of the two comparisons found it.
        QTest::newRow("la 12 en los dos pisos") << "80" << "Prueba" << "A,1,1,12;B,1,1,12" << "La butaca 12 está repetida";
        // Seats are compared by number, not by text, so 7 and 07 clash. Within a deck the message
        // gives the number 7; across decks, in the next row, it gives the lower deck's text, 07.
        QTest::newRow("7 y 07 arriba") << "80" << "Prueba" << "A,1,1,7;A,1,2,07" << "La Butaca Nº 7 está repetida";
        QTest::newRow("7 arriba y 07 abajo") << "80" << "Prueba" << "A,1,1,7;B,1,2,07" << "La butaca 07 está repetida";
        QTest::newRow("repetida abajo") << "80" << "Prueba" << "A,1,1,1;B,1,1,30;B,9,5,30"
                                        << "La Butaca Nº 30 está repetida";
        // Classes are all or nothing: seats 1 and 2 have SEM, so 3 and 9 are reported, the upper
        // deck's first. A map where no seat has a class is accepted, as calidadesQueSeGraban
        // shows.
        QTest::newRow("butacas sin calidad entre otras con calidad")
            << "80" << "Prueba" << "A,1,1,1,SEM;A,1,2,3;A,1,4,2,SEM;B,1,1,9"
            << "Las butacas 3, 9 no tienen asignadas ninguna calidad.\r\nSe cancela la operación.";
        // Fixtures are not seats, so a deck holding just a toilet and a TV counts as having none.
        // The deck is called "Unica" here, and "Alta" or "Baja" once the map has two.
        QTest::newRow("un piso de agregados") << "80" << "Prueba" << "A,1,1,WC;A,1,2,TV" << "La Planta Unica no tiene asientos";
        QTest::newRow("arriba sin asientos") << "80" << "Prueba" << "A,1,1,WC;B,1,2,5" << "La Planta Alta no tiene asientos";
        QTest::newRow("abajo sin asientos") << "80" << "Prueba" << "A,1,1,1;B,1,2,Esc" << "La Planta Baja no tiene asientos";
    }
    void verificaciones()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nombre);
        QFETCH(QString, celdas);
        QFETCH(QString, mensaje);
        Disenador d;
        QVERIFY(d.Abrir("A"));
        Cabecera(*d.w, codigo, nombre);
        Dibujar(*d.w, celdas);
        // Drawing may leave messages of its own; the list is emptied here so that the comparison
        // below sees what the click on the accept button shows.
        Pruebas::LimpiarGanchos();
        d.w->cmdAceptar->click();
        // The list must match exactly, so a failed check has to stop the save at once: a second
        // message, from a later check or from the server, would fail the row.
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{mensaje});
        QCOMPARE(Plataforma::GanchoMensajes::Mostrados().first().titulo, QString("Atención"));
        QVERIFY(d.w->isVisible());
        QVERIFY(!d.w->ExitoGrabacion());
        QCOMPARE(Sql(d, "SELECT count(*) FROM Distribuciones WHERE Empresa = 'ZOL' AND Distribucion = 80"), QString("0"));
    }

    // The expected strings give each stored cell as its text followed by its class, with "-" for a
    // NULL class. "1SEM Bar-" is seat 1 in SEM and a fixture without class.
    void calidadesQueSeGraban_data()
    {
        QTest::addColumn<QString>("celdas");
        QTest::addColumn<QString>("guardadas");
        QTest::newRow("ninguna con calidad") << "A,1,1,1;A,1,2,2;B,1,1,3" << "1- 2- 3-";
        QTest::newRow("todas con calidad") << "A,1,1,1,SEM;A,1,2,2,CAM;B,1,1,3,SEM" << "1SEM 2CAM 3SEM";
        // "Común" is drawn in black, as a seat without class; each seat still keeps its own.
        QTest::newRow("una calidad negra") << "A,1,1,1,COM;A,1,2,2,SEM" << "1COM 2SEM";
        QTest::newRow("un agregado no lleva calidad") << "A,1,1,1,SEM;A,1,2,Bar" << "1SEM Bar-";
    }
    void calidadesQueSeGraban()
    {
        QFETCH(QString, celdas);
        QFETCH(QString, guardadas);
        Disenador d;
        QVERIFY(d.Abrir("A"));
        Cabecera(*d.w, "81", "Clases");
        Dibujar(*d.w, celdas);
        d.w->cmdAceptar->click();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(" | ")));
        QVERIFY(d.w->ExitoGrabacion());
        // Sorting by Piso puts deck A before deck B, then come row and column, so seat 3 of the
        // lower deck ends the list in "1SEM 2CAM 3SEM".
        QCOMPARE(Sql(d, "SELECT group_concat(Texto || coalesce(Calidad, '-'), ' ') FROM (SELECT * FROM DistribucionesButacas "
                        "WHERE Empresa = 'ZOL' AND Distribucion = 81 ORDER BY Piso, Fila, Columna)"),
                 guardadas);
    }

    // Map 3 is part of the demo data and 9 is free. The first half goes through a real focus
    // event, which proves that the field is wired to the check; the second calls the handler
    // directly.
    void codigoQueYaExiste()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        d.w->txtCodigo->setText("3");
        // setText does not move the focus, so leaving the field is played by sending the event a
        // Tab would cause. Pending events are then run before the messages are read.
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(d.w->txtCodigo, &salida);
        QCoreApplication::processEvents();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"El Codigo 3 ya Existe"});
        Pruebas::LimpiarGanchos();
        d.w->txtCodigo->setText("9");
        d.w->txtCodigo_LostFocus();
        QVERIFY(Pruebas::TextosMostrados().isEmpty());
    }

    // "antes" is SQL run before the window opens and "despues" SQL run once it has loaded. The
    // second plays another user who changes the map while this one is still working on it.
    void cabeceraRechazada_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("despues");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("30 otro usuario tomó el código")
            << "A" << ""
            << "INSERT INTO Distribuciones (Empresa, Distribucion, Descripcion) VALUES ('ZOL', 82, 'Otro')"
            << QStringList{"Error al crear el Plano"};
        // One bus, the lowest Interno of the company, is given map 82, hence "1 unidad" in the
        // first message. The list is not cleared after opening, so both texts are expected in the
        // order shown.
        QTest::newRow("10 anular un plano en uso")
            << "M"
            << "UPDATE InternosDistribuciones SET Distribucion = 82 WHERE Empresa = 'ZOL' AND Interno = "
               "(SELECT min(Interno) FROM InternosDistribuciones WHERE Empresa = 'ZOL')"
            << ""
            << QStringList{"El plano de asientos se encuentra asignado a 1 unidad.",
                           "No se podido modificar el Plano. Existen servicios y/o unidades que hacen uso del mismo"};
        // The cells are deleted before the header they belong to, and the map disappears while the
        // window still shows it.
        QTest::newRow("20 el plano ya no está")
            << "M" << ""
            << "DELETE FROM DistribucionesButacas WHERE Empresa = 'ZOL' AND Distribucion = 82;"
               "DELETE FROM Distribuciones WHERE Empresa = 'ZOL' AND Distribucion = 82"
            << QStringList{"Error al modificar datos del Plano"};
    }
    void cabeceraRechazada()
    {
        QFETCH(QString, opcion);
        QFETCH(QString, antes);
        QFETCH(QString, despues);
        QFETCH(QStringList, mensajes);
        Disenador d;
        if (opcion == "M")
            PlanosDePrueba::Crear(d.a, 82, "A,1,1,1;A,1,2,2");
        if (!antes.isEmpty())
            d.a.Sql(antes);
        QVERIFY(d.Abrir(opcion, opcion == "M" ? "82" : QString()));
        if (opcion == "A") {
            Cabecera(*d.w, "82", "Mio");
            Dibujar(*d.w, "A,1,1,1;A,1,2,2");
        } else {
            d.w->txtDescripcion->setText("Cambiado");
            // Only the row that assigns a bus has SQL in "antes", so this ticks the annul box for
            // that row and leaves it clear for the row of the deleted map.
            d.w->chkAnulado->setChecked(!antes.isEmpty());
        }
        // Taken just before the save, to be compared after the refusal: the drawing must survive
        // it cell by cell.
        const QStringList celdas = Celdas(*d.w, d.w->sprPlanoAlta);
        if (!despues.isEmpty())
            d.a.Sql(despues);
        d.w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), mensajes);
        // The window stays open with the work, which a second try can still save.
        QVERIFY(d.w->isVisible());
        QVERIFY(!d.w->ExitoGrabacion());
        QCOMPARE(Celdas(*d.w, d.w->sprPlanoAlta), celdas);
        QCOMPARE(d.w->txtDescripcion->text(), opcion == "A" ? QString("Mio") : QString("Cambiado"));
        // With a free code the same window must save at the second try, without drawing anything
        // again. Map 82 must still be the other user's, so the failed attempt has not overwritten
        // it.
        if (opcion == "A") {
            d.w->txtCodigo->setText("83");
            Pruebas::LimpiarGanchos();
            d.w->cmdAceptar->click();
            QVERIFY(Pruebas::TextosMostrados().isEmpty());
            QVERIFY(d.w->ExitoGrabacion());
            QCOMPARE(Sql(d, "SELECT Descripcion FROM Distribuciones WHERE Empresa = 'ZOL' AND Distribucion = 82"), QString("Otro"));
        }
    }

    // Abrir fixes the company as ZOL, so the fields are set here by hand. Design accepts a company
    // it does not know and the refusal comes at the save. The window is never shown; typing still
    // works because Escribir asks isVisibleTo, which looks no further up than the grid.
    void empresaDesconocida()
    {
        Disenador d;
        d.w->Opcion = "A";
        d.w->Empresa = "XYZ";
        QVERIFY(d.w->Design());
        Cabecera(*d.w, "84", "Nadie");
        Dibujar(*d.w, "A,1,1,1");
        d.w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"Error desconocido al crear el Plano"});
        QVERIFY(!d.w->ExitoGrabacion());
    }

    // The server refuses the save as the planner makes it (the header shown
    // and typed, seats typed into the deck, "&Aceptar" pressed): the header
    // with a code the window knows, one it does not know, a driver error;
    // a cell's row with an error. Its refusal is the only message (a cell's
    // adds the window's own notice), the deck and the header stay as drawn,
    // nothing of the map is stored; the next "&Aceptar" saves it.
    void laGrabacionRechazadaPorElServidor_data()
    {
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("procedimiento");
        QTest::addColumn<int>("forma");
        // The code matters for the Retorno rows; the rows that raise an error pass 0 as a filler.
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QStringList>("mensajes");
        using F = RechazoServidor::Forma;
        const QString cabecera = "Distribuciones_Alta3", celda = "Distribuciones_Butacas_Alta2";
        // For a code without a text of its own the window puts the number into the message, so 55
        // must appear in it. Code 30, in the next row, has its own text.
        QTest::newRow("un código que la ventana no conoce") << "A" << cabecera << int(F::Retorno) << 55
            << QStringList{"No se pudo crear el Plano: el servidor respondió con el código 55."};
        QTest::newRow("el código ya tomado") << "A" << cabecera << int(F::Retorno) << 30 << QStringList{"Error al crear el Plano"};
        QTest::newRow("un error en la cabecera") << "A" << cabecera << int(F::Error) << 0
                                                 << QStringList{"Otro usuario grabó el plano"};
        // Two messages in a fixed order: first the server's error text, then the window's notice
        // asking to try the save again.
        QTest::newRow("un error en una butaca") << "A" << celda << int(F::Error) << 0
            << QStringList{"Otro usuario grabó el plano", "Ha ocurrido un error durante el alta de distribución.\r\n"
                                                          "Por favor, vuelva a intentar la grabación"};
        QTest::newRow("modificar: el plano en uso") << "M" << cabecera << int(F::Retorno) << 10
            << QStringList{"No se podido modificar el Plano. Existen servicios y/o unidades que hacen uso del mismo"};
        QTest::newRow("modificar: un error en la cabecera") << "M" << cabecera << int(F::Error) << 0
                                                            << QStringList{"Otro usuario grabó el plano"};
        QTest::newRow("modificar: un error en una butaca") << "M" << celda << int(F::Error) << 0
            << QStringList{"Otro usuario grabó el plano", "Ha ocurrido un error durante el alta de distribución.\r\n"
                                                          "Por favor, vuelva a intentar la grabación"};
    }
    // Both modes are led to the same drawing, four SEM seats in a two by two block, so the checks
    // after the refusal and after the second save can be shared.
    void laGrabacionRechazadaPorElServidor()
    {
        QFETCH(QString, opcion);
        QFETCH(QString, procedimiento);
        QFETCH(int, forma);
        QFETCH(int, codigo);
        QFETCH(QStringList, mensajes);
        Disenador d;
        const bool alta = opcion == "A";
        // In modify mode seats 1 and 2 already exist with their class, and the test adds row 2. A
        // new map gets all four typed.
        if (!alta)
            PlanosDePrueba::Crear(d.a, 85, "A,1,1,1,SEM;A,1,2,2,SEM");
        QVERIFY(d.Abrir(opcion, alta ? QString() : QString("85")));
        frmPlanoMicro3& w = *d.w;
        QVERIFY(Usuario::Mostrar(&w));
        // Only a new map has its code typed, since the field is disabled in modify mode.
        if (alta) {
            QVERIFY(Usuario::Escribir(w.txtCodigo, "85"));
            QVERIFY(Usuario::Tab());
        }
        QVERIFY(Usuario::EscribirSobre(w.txtDescripcion, "Mixto 2"));
        QVERIFY(Usuario::Tab());
        // Column comes before row: this is column 1, row 2, which the last query of the test reads
        // back as "213SEM".
        QVERIFY(Usuario::EscribirEnCelda(w.sprPlanoAlta, 1, 2, "3"));
        QVERIFY(Usuario::EscribirEnCelda(w.sprPlanoAlta, 2, 2, "4"));
        if (alta) {
            QVERIFY(Usuario::EscribirEnCelda(w.sprPlanoAlta, 1, 1, "1"));
            QVERIFY(Usuario::EscribirEnCelda(w.sprPlanoAlta, 2, 1, "2"));
        }
        // Only seats without a class get one: in modify mode the two stored seats have theirs.
        // Leaving the others bare would stop the save at the window's own check, before the server
        // is called.
        for (int f = 1; f <= 2; ++f)
            for (int c = 1; c <= 2; ++c)
                if (w.CalidadDeCelda(w.sprPlanoAlta, c, f).isEmpty())
                    SoltarCalidad(w, "SEM", w.sprPlanoAlta, c, f);
        const QStringList celdas = Celdas(w, w.sprPlanoAlta);
        // Gives "name|number of cells". A missing header yields NULL, which would swallow the
        // count too, so coalesce keeps the string whole. Before the save it is "|0" for a new map
        // and "Prueba|2" for the stored one.
        const QString guardado = "SELECT coalesce((SELECT Descripcion FROM Distribuciones WHERE Empresa = 'ZOL' AND Distribucion = 85), '') "
                                 "|| '|' || (SELECT count(*) FROM DistribucionesButacas WHERE Empresa = 'ZOL' AND Distribucion = 85)";
        const QString antes = Sql(d, guardado);
        Pruebas::LimpiarGanchos();
        {
            // The refusal lasts as long as this object, and the inner braces end it before the
            // second press, which must reach the server unhindered.
            RechazoServidor r(procedimiento, "Otro usuario grabó el plano", RechazoServidor::Forma(forma), codigo);
            // For cells the refusal starts at the second call, when one cell has already been
            // sent. The unchanged count further down then proves that this first cell was not kept
            // either.
            if (procedimiento == "Distribuciones_Butacas_Alta2")
                r.DesdeLaLlamada(2);
            QVERIFY(Usuario::Pulsar(w.cmdAceptar));
            // Exactly one refusal: the window must not go on sending the remaining cells, nor
            // repeat the call by itself.
            QCOMPARE(r.Rechazadas(), 1);
        }
        // Reading the messages this way also empties the list, which the check after the second
        // press depends on.
        QCOMPARE(Pruebas::TomarTextosMostrados(), mensajes);
        QVERIFY(w.isVisible());
        QVERIFY(!w.ExitoGrabacion());
        QCOMPARE(Celdas(w, w.sprPlanoAlta), celdas);
        QCOMPARE(w.txtDescripcion->text(), QString("Mixto 2"));
        QCOMPARE(Sql(d, guardado), antes);
        QVERIFY(Usuario::Pulsar(w.cmdAceptar));
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(" | ")));
        QVERIFY(w.ExitoGrabacion());
        QCOMPARE(Sql(d, guardado), QString("Mixto 2|4"));
        // Row, column, text and class are run together: "122SEM" is row 1, column 2, seat 2, class
        // SEM.
        QCOMPARE(Sql(d, "SELECT group_concat(Fila || Columna || Texto || Calidad, ' ') FROM (SELECT * FROM DistribucionesButacas "
                        "WHERE Empresa = 'ZOL' AND Distribucion = 85 ORDER BY Fila, Columna)"),
                 QString("111SEM 122SEM 213SEM 224SEM"));
    }

    // Two seats drawn on a new map and not saved: every way out asks once
    // before the drawing is lost; No keeps it, Sí closes and nothing is stored.
    void salirConDosButacasDibujadasPregunta_data() { SalidasConCambios::Filas(); }
    void salirConDosButacasDibujadasPregunta()
    {
        QFETCH(SalidasConCambios::Forma, forma);
        Disenador d;
        // Counts maps and cells of the whole database, not of one code, because the drawing never
        // gets a code and a stray row could lie under any.
        const QString planos = "SELECT (SELECT count(*) FROM Distribuciones) || '/' || (SELECT count(*) FROM DistribucionesButacas)";
        const QString antes = Sql(d, planos);
        QVERIFY(d.Abrir("A"));
        QVERIFY(Usuario::Mostrar(d.w.get()));
        Dibujar(*d.w, "A,1,1,1;A,1,2,2");
        vaSpread* g = d.w->sprPlanoAlta;
        QCOMPARE(g->GetText(1, 1) + g->GetText(2, 1), QString("12"));
        // The lambda reads the two cells afresh each time it is called, as "1|2", so the helper
        // can tell whether the drawing is still there after the answer No.
        SalidasConCambios::PreguntaUnaVez(d.w.get(), forma, d.w->cmdCancelar, Pruebas::kPerderCambios,
                                          [&] { return g->GetText(1, 1) + '|' + g->GetText(2, 1); });
        QVERIFY(!d.w->ExitoGrabacion());
        QCOMPARE(Sql(d, planos), antes);
    }

    // The buttons are given by object name, since the usage window does not exist until the save
    // opens it.
    void confirmarUsos_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<bool>("grabado");
        QTest::newRow("aceptar") << "cmdAceptarActualizacion" << true;
        QTest::newRow("cancelar") << "cmdCancelarActualizacion" << false;
    }
    void confirmarUsos()
    {
        // A map that models, services and buses use: a class changed asks where it is used.
        QFETCH(QString, boton);
        QFETCH(bool, grabado);
        Disenador d;
        QVERIFY(d.Abrir("M", "1", false));
        QCOMPARE(d.w->CalidadDeCelda(d.w->sprPlanoAlta, 1, 2), QString("SEM"));
        SoltarCalidad(*d.w, "EJE", d.w->sprPlanoAlta, 1, 2);
        // Dropping a class on a seat that had another raises this flag; the test makes sure of it
        // before the save that is to open the usage window.
        QVERIFY(d.w->CalidadesModificadas);
        // Stays false if the usage window never opens, so the check after the click covers both
        // its opening and the two or more top entries in its tree.
        bool mostrado = false;
        // The answer has to be prepared before the click: the window is modal, and the click does
        // not return until it is closed.
        Plataforma::GanchoModal::Guionar("frmPlanoMicroUsos", [&](QWidget* v) {
            mostrado = v->findChild<QTreeWidget*>("trvUsosPlano")->topLevelItemCount() >= 2;
            v->findChild<QPushButton*>(boton)->click();
        });
        d.w->cmdAceptar->click();
        QVERIFY(mostrado);
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(" | ")));
        QCOMPARE(d.w->ExitoGrabacion(), grabado);
        QVERIFY(!d.w->isVisible());   // cancelled, the window closes without saving
        // The same cell as above, column 1 and row 2 of the grid, read from its row in the table:
        // EJE if accepted, still SEM if cancelled.
        QCOMPARE(Sql(d, "SELECT Calidad FROM DistribucionesButacas WHERE Empresa = 'ZOL' AND Distribucion = 1 AND Piso = 'A' "
                        "AND Fila = 2 AND Columna = 1"),
                 grabado ? QString("EJE") : QString("SEM"));
        // EJE is new to this map, so accepting takes its classes from two to three. SEM stays in
        // the list, which means other seats still have it.
        QCOMPARE(Sql(d, "SELECT count(*) FROM DistribucionesCalidades WHERE Empresa = 'ZOL' AND Distribucion = 1"),
                 grabado ? QString("3") : QString("2"));
    }

    void asientosDeUnPlanoEnUso()
    {
        // Another user gave the map to services after the list looked: a seat number may not change then.
        Disenador d;
        // Seat 1 is in row 1 and seat 2 in row 2, both in column 1.
        PlanosDePrueba::Crear(d.a, 87, "A,1,1,1;A,2,1,2");
        QVERIFY(d.Abrir("M", "87", false));
        QVERIFY(Escribir(d.w->sprPlanoAlta, 1, 2, "5"));
        // Runs after the window has loaded the map, so the window cannot know of the use; the
        // refusal has to come from a look at the database during the save.
        d.a.Sql("UPDATE Servicios SET Distribucion = 87 WHERE ServicioId = (SELECT max(ServicioId) FROM Servicios "
                "WHERE Empresa = 'ZOL')");
        d.w->cmdAceptar->click();
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se podido modificar el Plano. Existen servicios y/o unidades "
                                                         "que hacen uso del mismo"});
        QVERIFY(d.w->isVisible());
        // Moving the seat is allowed.
        QVERIFY(Escribir(d.w->sprPlanoAlta, 1, 2, "2"));
        // From column 1, row 2 to column 3, row 1, with the number back at 2. The save now passes,
        // so what a map in use protects is the seat numbers and not their places. The query below
        // reads the new place as "13", row then column.
        Arrastrar(d.w->sprPlanoAlta, 1, 2, d.w->sprPlanoAlta, 3, 1);
        Pruebas::LimpiarGanchos();
        d.w->cmdAceptar->click();
        QVERIFY2(Pruebas::TextosMostrados().isEmpty(), qPrintable(Pruebas::TextosMostrados().join(" | ")));
        QVERIFY(d.w->ExitoGrabacion());
        QCOMPARE(Sql(d, "SELECT Fila || Columna FROM DistribucionesButacas WHERE Distribucion = 87 AND Texto = '2'"),
                 QString("13"));
    }

    // The rows show three sizes: 0 is 5 columns by 15 rows, 1 is 7 by 24 and 2 is 9 by 24. The
    // smallest that holds the cells is taken.
    void cargaDeUnPlano_data()
    {
        QTest::addColumn<QString>("celdas");
        QTest::addColumn<int>("tamano");
        QTest::addColumn<int>("columnas");
        QTest::addColumn<int>("filas");
        QTest::addColumn<bool>("doble");
        // Column 6 is one more than size 0 has, so size 1 is chosen although row 10 would fit. In
        // the next row it is the other way round: column 5 fits and row 20 does not.
        QTest::newRow("columna 6 y fila 10") << "A,1,1,1;A,10,6,2" << 1 << 7 << 24 << false;
        QTest::newRow("columna 5 y fila 20") << "A,1,1,1;A,20,5,2" << 1 << 7 << 24 << false;
        // The wide cell is on the lower deck, yet the test measures the upper one: both decks
        // share one size.
        QTest::newRow("columna 8") << "A,1,1,1;B,3,8,2" << 2 << 9 << 24 << true;
        QTest::newRow("15 por 5") << "A,15,5,1;B,1,1,2" << 0 << 5 << 15 << true;
        // A cell beyond every size grows the deck instead of being lost.
        QTest::newRow("fila 30") << "A,1,1,1;A,30,2,2" << 1 << 7 << 30 << false;
        // Column 11 is past the 9 of the largest size, so the size stays 2 and the deck widens to
        // 11 columns.
        QTest::newRow("columna 11") << "A,1,1,1;A,2,11,2" << 2 << 11 << 24 << false;
    }
    void cargaDeUnPlano()
    {
        QFETCH(QString, celdas);
        QFETCH(int, tamano);
        QFETCH(int, columnas);
        QFETCH(int, filas);
        QFETCH(bool, doble);
        Disenador d;
        // Crear is called without a number of decks and stores 1, so the maps expected as double
        // are recognised by their cells on deck B and not by the header.
        PlanosDePrueba::Crear(d.a, 88, celdas);
        QVERIFY(d.Abrir("M", "88"));
        frmPlanoMicro3& w = *d.w;
        QCOMPARE(w.TamanoActual(), tamano);
        QCOMPARE(w.sprPlanoAlta->MaxCols(), columnas);
        QCOMPARE(w.sprPlanoAlta->MaxRows(), filas);
        QCOMPARE(w.chkDoble->isChecked(), doble);
        QCOMPARE(w.fraAlta->title(), doble ? QString("Plano Planta Alta") : QString("Plano Planta Unica"));
        // The second cell of the list is the one that forces the size; its fields are deck, row,
        // column and text. Finding its text on the deck proves that it was not cut off.
        const QString ultima = celdas.section(u';', 1, 1);
        vaSpread* g = ultima.startsWith("B") ? w.sprPlanoBaja : w.sprPlanoAlta;
        QCOMPARE(g->GetText(ultima.section(u',', 2, 2).toInt(), ultima.section(u',', 1, 1).toInt()),
                 ultima.section(u',', 3, 3));
        // Saved again as it is, nothing is lost.
        w.cmdAceptar->click();
        QVERIFY(w.ExitoGrabacion());
        // Cells are separated by ";", so there is one more cell than separators: two in each row
        // of the data.
        QCOMPARE(Sql(d, "SELECT count(*) FROM DistribucionesButacas WHERE Empresa = 'ZOL' AND Distribucion = 88"),
                 QString::number(celdas.count(u';') + 1));
    }

    // Loads cells whose colour and text do not agree, to show what decides whether a stored cell
    // is a seat, a fixture or nothing.
    void celdasGuardadas()
    {
        Disenador d;
        PlanosDePrueba::Crear(d.a, 89, "A,1,1,1,SEM;A,1,2,14;A,1,3,WC;A,2,1,0;A,2,2,7");
        // Seats 14 and 7 get a colour that is neither the one Crear gives to seats nor the 255 of
        // fixtures, so their numeric text has to identify them.
        d.a.Sql("UPDATE DistribucionesButacas SET Color = 65280 WHERE Distribucion = 89 AND Texto = '14';"
                "UPDATE DistribucionesButacas SET Color = 65280 WHERE Distribucion = 89 AND Texto = '7'");
        QVERIFY(d.Abrir("M", "89"));
        frmPlanoMicro3& w = *d.w;
        vaSpread* g = w.sprPlanoAlta;
        QCOMPARE(w.ClaseDeCelda(g, 1, 1), Clase::Butaca);
        QCOMPARE(w.CalidadDeCelda(g, 1, 1), QString("SEM"));
        QCOMPARE(g->Efectivo(1, 1).tinta, ColorDeWindows(32768));
        // A painted seat comes back as a seat, without class.
        QCOMPARE(w.ClaseDeCelda(g, 2, 1), Clase::Butaca);
        QCOMPARE(g->GetText(2, 1), QString("14"));
        QCOMPARE(g->Efectivo(2, 1).tinta, QColor(Qt::black));
        QCOMPARE(w.ClaseDeCelda(g, 3, 1), Clase::Agregado);
        // Windows keeps red in the lowest byte of a colour, so the stored 255 is shown as pure
        // red.
        QCOMPARE(g->Efectivo(3, 1).fondo, QColor(255, 0, 0));
        // "0" is no seat.
        QCOMPARE(w.ClaseDeCelda(g, 1, 2), Clase::Vacia);
        QCOMPARE(g->GetText(1, 2), QString());
        // Seats 1, 14 and 7 are counted; the toilet and the "0" are not.
        QCOMPARE(w.cantidad(g), 3);
    }

    // Three windows in turn: a new map, map 3 in mode "C" and a code that does not exist. Messages
    // are not cleared in between, so the last comparison also proves that the first two opened
    // without any.
    void modos()
    {
        Disenador d;
        QVERIFY(d.Abrir("A"));
        QCOMPARE(d.w->grdCalidades->MaxRows(), 6);   // every class of the company
        QCOMPARE(d.w->cmdAceptar->text(), QString("&Aceptar"));
        QVERIFY(d.w->txtCodigo->isEnabled());
        QCOMPARE(d.w->windowTitle(), QString("Diseño de Planos de Asientos - Empresa ZOL"));

        frmPlanoMicro3 c;
        c.Opcion = "C";
        c.Empresa = "ZOL";
        // With a company name the title shows it; the window above had none set and fell back on
        // the code, ZOL.
        c.NombreEmpresa = "Zolm Bus";
        c.Distribucion = "3";
        QVERIFY(c.Design());
        QCOMPARE(c.windowTitle(), QString("Diseño de Planos de Asientos - Empresa Zolm Bus"));
        QCOMPARE(c.grdCalidades->MaxRows(), 5);   // only the map's own
        // This window is never shown, so isVisible would be false for all three buttons.
        // isVisibleTo tells which would appear if it were.
        QVERIFY(!c.cmdAceptar->isVisibleTo(&c) && !c.cmdCancelar->isVisibleTo(&c) && c.cmdVolver->isVisibleTo(&c));
        QVERIFY(!c.fraAlta->isEnabled() && !c.fraBaja->isEnabled() && !c.FrPrincipal->isEnabled());
        QVERIFY(!c.grdAgregados->isVisibleTo(&c) && !c.picBorrar->isVisibleTo(&c));
        QVERIFY(!c.grdCalidades->isEnabled() && !c.cmdAplicarCalidad->isEnabled() && !c.cmdAplicarTodo->isEnabled());
        QVERIFY(c.chkDoble->isChecked());
        QCOMPARE(c.TamanoActual(), 1);   // its upper deck is 16 rows long
        // Either is enough: the cell refuses the typing, or the deck is disabled. Escribir looks
        // at cell flags and edit triggers and not at whether the grid is enabled, so a true from
        // it alone would not mean a user could type.
        QVERIFY(!Escribir(c.sprPlanoAlta, 1, 2, "5") || !c.sprPlanoAlta->isEnabled());

        frmPlanoMicro3 n;
        n.Opcion = "M";
        n.Empresa = "ZOL";
        n.Distribucion = "99";
        // A missing map makes Design return false, which Abrir passes on without showing the
        // window; the user gets the message alone.
        QVERIFY(!n.Design());
        QCOMPARE(Pruebas::TextosMostrados(), QStringList{"No se encuentra el codigo"});
    }
};

// The test class is declared in this .cpp, so the code moc generates for it has to be included
// after the class.
ZOLM_PRUEBA(PruebaGrabacionPlano)
#include "tst_GrabacionPlano.moc"
