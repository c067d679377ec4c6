#pragma once
// "Lista Estados": the send history of one regulator passenger list, one
// row per state it went through, and for the selected state the reply the
// regulator's web service gave, shown as a tree of errors and messages. It
// only reads. Opened modally by the regulator lists window and by the
// services-on-sale board with the list's data and ServicioID.

#include <QString>

#include "DatosListaCNRT.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class vaSpread;

class frmListasEstadosCNRT : public DatosListaCNRT {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString ListaNro MEMBER ListaNro)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Categoria MEMBER Categoria)
    Q_PROPERTY(QString Clase MEMBER Clase)
    Q_PROPERTY(QString Origen MEMBER Origen)
    Q_PROPERTY(QString Destino MEMBER Destino)
    Q_PROPERTY(QString FechaInicio MEMBER FechaInicio)
    Q_PROPERTY(QString FechaFin MEMBER FechaFin)
    Q_PROPERTY(QString ServicioID MEMBER ServicioID)
public:
    explicit frmListasEstadosCNRT(QWidget* padre = nullptr);

    QString Empresa, ListaNro, Servicio, Categoria, Clase, Origen, Destino, FechaInicio, FechaFin, ServicioID;

    // The images of the tree, numbered as the reply's nodes use them.
    enum Imagen { Errores = 3, Elemento = 5, Linea = 6, SinErrores = 7, Mensajes = 8 };
    // The role under which each node keeps its key and its image number.
    static constexpr int RolClave = 0x0100, RolImagen = 0x0101;

    QLineEdit* txtEmpresa;
    QLineEdit* txtListaNro;
    QLineEdit* txtServicio;
    QLineEdit* txtCategoria;
    QLineEdit* txtClase;
    QLineEdit* txtOrigen;
    QLineEdit* txtDestino;
    QLineEdit* txtFechaInicio;
    QLineEdit* txtFechaFin;
    vaSpread* grdListaEstados;
    QTreeWidget* tvwMensajes;
    QPlainTextEdit* rtb1;
    QLabel* lblXML;
    QPushButton* cmdVolver;

    void MostrarRespuestaEstado();
    // Parses the reply and rebuilds the tree; after a parse error the tree keeps what it showed.
    void ArmarArbolRespuesta(const QString& xml);
    // The node of a key; null when there is none.
    QTreeWidgetItem* Nodo(const QString& clave) const;

protected:
    bool Form_Load() override;

private:
    void CargarEstadosLista();
};
