#pragma once
// The characteristics of one characteristic template as a read-only tree,
// under the template's title and comment.

#include <QHash>
#include <QPixmap>
#include <QString>

#include "ui/Ventana.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmConsultaInfoPlantillas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(qint32 Aplicacion MEMBER Aplicacion)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString CodigoPlantilla MEMBER CodigoPlantilla)
public:
    explicit frmConsultaInfoPlantillas(QWidget* padre = nullptr);

    qint32 Aplicacion = 0;
    QString Empresa;
    QString CodigoPlantilla;

    QGroupBox* fraTitulo;
    QLabel* lblTituloPlantilla;
    QGroupBox* fraComentario;
    QLabel* lblPlantilla;
    QGroupBox* fraTreeView;
    QTreeWidget* trvActual;
    QGroupBox* fraVolver;
    QPushButton* cmdVolver;
    QFrame* panFondo;
    QPushButton* cmdCancelar;
    // The pictures of the top-level nodes, by the keys "Imagen" names.
    QHash<QString, QPixmap> ImageList1;

    // The node of a key (upper case), or none.
    QTreeWidgetItem* Nodo(const QString& clave) const;

protected:
    bool Form_Load() override;

private:
    void AcomodarControles();
    void CargarCaracteristicasPlantilla();
    void CargarArbol();

    QHash<QString, QTreeWidgetItem*> m_nodos;
};
