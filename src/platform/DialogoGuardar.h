#pragma once
// The save dialog of a file the program writes (an export, a PDF): Qt's own,
// in Spanish, opened in the folder the user saved to last with a dialog of
// the same name, or else in the user's documents folder; never in the
// program's working folder.

#include <QString>

class QWidget;

namespace Plataforma {

struct PedidoGuardar {
    QString nombre;     // the dialog's objectName, by which tests script it
    QString titulo;
    QString filtro;     // "Archivo Excel (*.xlsx)"
    QString sufijo;     // added to a name typed without one; may be empty
    QString propuesto;  // the file name proposed; a bare name goes in the starting folder
    QString tituloReemplazo;  // the title of the question before replacing a file (the dialog's when empty)
    QString errorEscritura;   // said before the reason when the file cannot be written there
};

// The file chosen, asking before an existing one is replaced (No brings the
// dialog back); empty when cancelled. A name whose folder cannot take it is
// refused with the reason, and the dialog stays open on what was typed.
QString PedirArchivoGuardar(QWidget* padre, const PedidoGuardar& pedido);

// Why the file cannot be written where it is named ("No existe la carpeta
// ..."); empty when its folder is there and takes it.
QString MotivoNoSeGuarda(const QString& archivo);

// Where a dialog of that name opens now.
QString CarpetaInicialGuardar(const QString& nombre);

} // namespace Plataforma
