#include "GameMvc/Command/crossFire/CrossFireWalkCmds.h"

#include "GameMvc/ClassFactoryTable.h"

GAME_CLASS_FACTORIES(CrossFireWalkCmds) {
    factories.command<S_CrossFireWalkCopyCmd>("S_CrossFireWalkCopyCmd");
    factories.command<R_CrossFireWalkCopyCmd>("R_CrossFireWalkCopyCmd");
}
